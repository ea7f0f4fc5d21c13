// What the tests and benches put on a page's window to record or read what happens there.
// Each is set by the test that reads it, inside the page, before it is read.
interface Window {
  // Installed on every document by tests/support/browser.mjs: what the lookup shows.
  ampacityShown(): {
    title: string;
    caption: string | null;
    frame1: string | null;
    frame2: string | null;
    MaterCmnd: string | null;
    CondCmnd: string | null;
    TempCmnd: string | null;
    AmbCmnd: string | null;
    NoOfWCmd: string | null;
    ComWS: { labels: (string | null)[]; row: number };
    ComAM: { labels: (string | null)[]; row: number };
    display: string;
    displayShown: boolean;
    metal: string;
    search: string;
    focused: string;
  };
  // The installed app's window closed by the page, recorded instead of done.
  closedByPage?: boolean;
  // What the page handed a recorded share sheet.
  sharedData: ShareData[];
  // How many times the page asked to print.
  printed?: number;
  // The files of each version a page ran (tests/support/versions.mjs).
  ampacityVersions?: string[];
  // Set by a hostile schedule's markup if it ever ran.
  ranFromFile?: boolean;
  schedulesShown: number;
  statusTexts: (string | null)[];
  scheduleTimes: number[];
  longTasks: number[];
  samples: { latency: number; sameFrame: boolean }[];
  // When the page was first ready, in the first-paint bench.
  ampacityReady?: number;
}

// Layout shifts, which TypeScript's DOM library does not describe yet.
interface LayoutShift extends PerformanceEntry {
  value: number;
  hadRecentInput: boolean;
}
