// The page's words when it cannot start: the core may be the very file that failed, so the
// texts are in the page itself, in both languages, from the site's build.
import type { Language } from './language.js';
import { ActivateWaiting, WhenWaiting } from './updates.js';

export function ShowStartFailure(language: Language, worker: Promise<ServiceWorkerRegistration | null>): void {
  const failure = document.getElementById('StartFailure');
  const text = document.getElementById('StartFailureText');
  if (!failure || !text) return;
  document.body.classList.remove('ready');
  document.body.classList.add('failed');
  failure.lang = language === 'fr' ? 'fr-CA' : 'en';
  text.textContent = failure.dataset[language] ?? '';
  const reload = document.createElement('button');
  reload.type = 'button';
  reload.id = 'StartFailureReload';
  reload.textContent = failure.dataset[language === 'fr' ? 'reloadFr' : 'reloadEn'] ?? '';
  failure.append(reload);
  failure.hidden = false;
  void worker.then((registration) => {
    reload.addEventListener('click', () => ActivateWaiting(registration));
    // The server has a newer version than the one that failed: it is put in charge at once.
    if (registration) WhenWaiting(registration, () => ActivateWaiting(registration));
  });
}
