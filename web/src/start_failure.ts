// The page's words when it cannot start: the core may be the very file that failed, so the
// texts are in the page itself, from the site's build, and without the core to choose a
// language they are said in both, English then French.
import { ActivateWaiting, WhenWaiting } from './updates.js';

function InLanguage(text: string, lang: string): HTMLSpanElement {
  const span = document.createElement('span');
  span.lang = lang;
  span.textContent = text;
  return span;
}

export function ShowStartFailure(worker: Promise<ServiceWorkerRegistration | null>): void {
  const failure = document.getElementById('StartFailure');
  const text = document.getElementById('StartFailureText');
  if (!failure || !text) return;
  document.body.classList.remove('ready');
  document.body.classList.add('failed');
  const { en = '', fr = '', reloadEn = '', reloadFr = '' } = failure.dataset;
  text.replaceChildren(InLanguage(en, 'en'), document.createElement('br'), InLanguage(fr, 'fr-CA'));
  const reload = document.createElement('button');
  reload.type = 'button';
  reload.id = 'StartFailureReload';
  reload.textContent = `${reloadEn} / ${reloadFr}`;
  failure.append(reload);
  failure.hidden = false;
  void worker.then((registration) => {
    reload.addEventListener('click', () => ActivateWaiting(registration));
    // The server has a newer version than the one that failed: it is put in charge at once.
    if (registration) WhenWaiting(registration, () => ActivateWaiting(registration));
  });
}
