// The service worker, and the notice of a new version: a new version waits until the page asks
// for it, and the page that asks reloads once, on the new version whole.
import type { WindowTexts } from './ampacity_core.mjs';

let reloadAsked = false;
let started = false;
let reloading = false;
// Whether a worker already had this page when it loaded: on a first visit the worker has just
// come from the server.
let controlledAtLoad = false;

function Reload(): void {
  reloading = true;
  location.reload();
}

// A reload is on its way: a page still starting stops, rather than show what is about to go.
export function Reloading(): boolean {
  return reloading;
}

// Registered once the page has its files (or has failed to), so that the worker's install finds
// them in the HTTP cache instead of asking for them a second time.
export function RegisterWorker(pageFiles: Promise<unknown>): Promise<ServiceWorkerRegistration | null> {
  if (!('serviceWorker' in navigator)) return Promise.resolve(null);
  const workers = navigator.serviceWorker;
  // A first visit's worker takes charge of a page that is already whole: no reload for that.
  controlledAtLoad = workers.controller !== null;
  workers.addEventListener('controllerchange', () => {
    // Another page put a new version in charge while this one was still loading.
    if (reloadAsked || (controlledAtLoad && !started)) Reload();
  });
  return pageFiles.then(() => {}, () => {}).then(() => workers.register('sw.js')).catch(() => null);
}

// Puts the waiting version in charge; the page reloads once it is.
export function ActivateWaiting(registration: ServiceWorkerRegistration | null): void {
  reloadAsked = true;
  const waiting = registration?.waiting;
  if (waiting) waiting.postMessage('activate');
  else Reload();
}

// Calls back once a new version is installed beside the one in charge.
export function WhenWaiting(registration: ServiceWorkerRegistration, waiting: () => void): void {
  if (registration.waiting && navigator.serviceWorker.controller) waiting();
  registration.addEventListener('updatefound', () => {
    const installing = registration.installing;
    installing?.addEventListener('statechange', () => {
      if (installing.state === 'installed' && navigator.serviceWorker.controller) waiting();
    });
  });
}

function Button(id: string, caption: string, click: () => void): HTMLButtonElement {
  const button = document.createElement('button');
  button.type = 'button';
  button.id = id;
  button.textContent = caption;
  button.addEventListener('click', click);
  return button;
}

function ShowNotice(registration: ServiceWorkerRegistration, texts: WindowTexts, tr: (english: string) => string): void {
  const notice = document.getElementById('UpdateNotice');
  if (!notice || notice.childElementCount > 0) return;
  const dismiss = Button('UpdateDismiss', tr(texts.updateDismissCaption), () => {
    notice.replaceChildren();
    document.getElementById('ComWS')?.focus();
  });
  dismiss.setAttribute('aria-label', tr(texts.updateDismissName));
  // Filled in only now, so that a screen reader hears the status change.
  notice.replaceChildren(Button('UpdateReload', tr(texts.updateNotice), () => ActivateWaiting(registration)), dismiss);
}

export function AnnounceUpdates(
  worker: Promise<ServiceWorkerRegistration | null>,
  texts: WindowTexts,
  tr: (english: string) => string,
): void {
  started = true;
  void worker.then((registration) => {
    if (!registration) return;
    WhenWaiting(registration, () => ShowNotice(registration, texts, tr));
    // Another page put the new version in charge: this one is still the old.
    let controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (controlled) ShowNotice(registration, texts, tr);
      controlled = true;
    });
    // A page left open still hears of a release.
    if (controlledAtLoad) registration.update().catch(() => {});
  });
}
