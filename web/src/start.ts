// The one script the page asks for before its first paint, a few hundred bytes: the start state
// is on screen from the page and its style sheet alone, and on a slow line any other file would
// share the line with the style sheet that paint waits for. Once it is painted, the hints kept
// inert in the page's head are put in force, so the page's scripts and the core come side by
// side, at low priority, and the page starts.
function Painted(): Promise<void> {
  // A page opened behind others paints nothing until it is shown; it need not wait for that.
  if (document.visibilityState === 'hidden') return Promise.resolve();
  return new Promise((resolve) => {
    // The paint's own entry comes once the frame is on screen: nothing is asked for before it.
    if (!PerformanceObserver.supportedEntryTypes.includes('paint')) {
      requestAnimationFrame(() => setTimeout(resolve, 0));
      return;
    }
    new PerformanceObserver((list, observer) => {
      if (list.getEntriesByName('first-contentful-paint').length === 0) return;
      observer.disconnect();
      resolve();
    }).observe({ type: 'paint', buffered: true });
  });
}

void Painted().then(() => {
  const files = document.getElementById('PageFiles');
  if (files instanceof HTMLTemplateElement) document.head.append(files.content);
  return import('./main.js');
});

export {};
