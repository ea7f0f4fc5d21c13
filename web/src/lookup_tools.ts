// The smallest size for a load, and the record of the lookup copied, shared or printed: the
// core answers and writes the record; the page forwards the typed load and says what it heard.
import type { AmpacityCore, Catalogue, Session, WindowTexts } from './ampacity_core.mjs';

export function Element<T extends HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (!element) throw new Error(`the page has no element ${id}`);
  return element as T;
}

// The fixed texts of the load field, the record's buttons and the help, by element id.
const kToolTexts: readonly (readonly [string, keyof WindowTexts])[] = [
  ['LoadLabel', 'loadFieldName'],
  ['FindSizeCmd', 'findSizeCaption'],
  ['SizeForLoadName', 'sizeForLoadStatusName'],
  ['CopyLookupCmd', 'copyLookupCaption'],
  ['ShareCmd', 'shareCaption'],
  ['PrintCmd', 'printCaption'],
  ['RecordStatusName', 'recordStatusName'],
  ['HelpCaption', 'helpCaption'],
  ['HelpText', 'helpText'],
];

// The page's own address, without the lookup's query: the core adds the query to it.
function PageAddress(): string {
  return location.origin + location.pathname;
}

// The text a status is about to say again, by status: cleared with the status, or it would
// come back over what the lookup has since become.
const pendingSays = new Map<HTMLElement, number>();

// A status says its text again when it is the same as before: emptied first, a screen reader
// hears the change.
function Say(status: HTMLElement, text: string): void {
  clearTimeout(pendingSays.get(status));
  pendingSays.delete(status);
  if (status.textContent !== text || text === '') {
    status.textContent = text;
    return;
  }
  status.textContent = '';
  pendingSays.set(status, window.setTimeout(() => {
    pendingSays.delete(status);
    status.textContent = text;
  }, 100));
}

export class LookupTools {
  private readonly LoadForm = Element<HTMLFormElement>('LoadForm');
  private readonly LoadEdit = Element<HTMLInputElement>('LoadEdit');
  private readonly SizeForLoad = Element('SizeForLoad');
  private readonly RecordStatus = Element('RecordStatus');
  private readonly ShareCmd = Element<HTMLButtonElement>('ShareCmd');
  private readonly LookupRecord = Element('LookupRecord');
  // Counts the lookup's changes, so a copy that ends after one says nothing of it.
  private changes = 0;

  constructor(
    private readonly core: AmpacityCore,
    private readonly session: Session,
    private readonly texts: WindowTexts,
    private readonly catalogue: Catalogue,
    private readonly tr: (english: string) => string,
    private readonly redraw: () => void,
  ) {}

  start(): void {
    for (const [id, key] of kToolTexts) Element(id).textContent = this.tr(this.texts[key]);
    this.LoadForm.addEventListener('submit', (event) => {
      event.preventDefault();
      this.findSize();
    });
    this.LoadEdit.addEventListener('input', () => this.LoadEdit.removeAttribute('aria-invalid'));
    Element('CopyLookupCmd').addEventListener('click', () => void this.copy());
    Element('PrintCmd').addEventListener('click', () => window.print());
    // Only where the browser has a share sheet.
    if (typeof navigator.share === 'function') {
      this.ShareCmd.hidden = false;
      this.ShareCmd.addEventListener('click', () => void this.share());
    }
  }

  // What was said of the lookup before no longer holds once it changes, and the printed
  // record follows it.
  lookupChanged(): void {
    ++this.changes;
    Say(this.SizeForLoad, '');
    Say(this.RecordStatus, '');
    this.LookupRecord.textContent = this.record();
  }

  private findSize(): void {
    const answer = this.session.sizeForLoad(this.LoadEdit.value, this.catalogue);
    const bad = answer.outcome === this.core.LoadOutcome.BadInput;
    if (answer.outcome === this.core.LoadOutcome.Found) this.redraw();
    if (bad) this.LoadEdit.setAttribute('aria-invalid', 'true');
    else this.LoadEdit.removeAttribute('aria-invalid');
    Say(this.SizeForLoad, answer.message);
  }

  private record(): string {
    return this.session.record(PageAddress(), this.catalogue);
  }

  private async copy(): Promise<void> {
    const changes = this.changes;
    let copied = true;
    try {
      await navigator.clipboard.writeText(this.record());
    } catch {
      copied = false;
    }
    if (changes !== this.changes) return;
    Say(this.RecordStatus, this.tr(copied ? this.texts.lookupCopied : this.texts.lookupNotCopied));
  }

  private async share(): Promise<void> {
    try {
      await navigator.share({ text: this.record(), url: PageAddress() + this.session.link() });
    } catch {
      // Closed without sharing, or refused: the page stays as it was.
    }
  }
}
