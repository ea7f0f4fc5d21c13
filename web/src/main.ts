// The page: thin glue that calls the core and redraws, as the desktop window does, with the
// lists kept in step on change instead of by a poll.
import createCore, { type AmpacityCore, type Lookup, type WindowTexts } from './ampacity_core.mjs';
import { LanguageFor, Translator, type Translations } from './language.js';
import { LinkQuery, ParseLink, type LinkState } from './link.js';
import { SpokenName } from './spoken.js';
import { ShowStartFailure } from './start_failure.js';
import { AnnounceUpdates, RegisterWorker } from './updates.js';
import { ShowVersion } from './about_version.js';

function Element<T extends HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (!element) throw new Error(`the page has no element ${id}`);
  return element as T;
}

function Fill(list: HTMLSelectElement, labels: readonly string[]): void {
  list.replaceChildren(...labels.map((label) => new Option(label)));
}

class AmpacityPage {
  private readonly state: Lookup;
  private readonly caption = Element<HTMLHeadingElement>('Caption');
  private readonly Frame2Caption = Element<HTMLLegendElement>('Frame2Caption');
  private readonly MaterCmnd = Element<HTMLButtonElement>('MaterCmnd');
  private readonly CondCmnd = Element<HTMLButtonElement>('CondCmnd');
  private readonly TempCmnd = Element<HTMLButtonElement>('TempCmnd');
  private readonly AmbCmnd = Element<HTMLButtonElement>('AmbCmnd');
  private readonly NoOfWCmd = Element<HTMLButtonElement>('NoOfWCmd');
  private readonly ExitCmd = Element<HTMLButtonElement>('ExitCmd');
  private readonly AboutCmd = Element<HTMLButtonElement>('AboutCmd');
  private readonly ComWS = Element<HTMLSelectElement>('ComWS');
  private readonly ComAM = Element<HTMLSelectElement>('ComAM');
  private readonly CorectAmpacity = Element<HTMLOutputElement>('CorectAmpacity');
  private readonly AboutMessage = Element<HTMLDialogElement>('AboutMessage');
  private readonly roles = new Map<HTMLButtonElement, string>();

  constructor(
    core: AmpacityCore,
    private readonly texts: WindowTexts,
    private readonly tr: (english: string) => string,
  ) {
    this.state = new core.Lookup();
  }

  Form_Load(link: LinkState | null): void {
    const t = this.texts;
    Element('Frame1Caption').textContent = this.tr(t.baseConditionCaption);
    this.Frame2Caption.textContent = this.tr(t.startUpCorrectionCaption);
    this.ComWS.setAttribute('aria-label', this.tr(t.sizeListName));
    this.ComAM.setAttribute('aria-label', this.tr(t.ampacityListName));
    this.CorectAmpacity.setAttribute('aria-label', this.tr(t.displayName));
    const buttons: [HTMLButtonElement, string, string, () => void][] = [
      [this.MaterCmnd, t.materialRole, this.state.materialCaption(), () => this.MaterCmnd_Click()],
      [this.CondCmnd, t.installationRole, this.state.installationCaption(), () => this.CondCmnd_Click()],
      [this.TempCmnd, t.insulationRole, this.state.insulationCaption(), () => this.TempCmnd_Click()],
      [this.AmbCmnd, t.ambientRole, t.startUpAmbientCaption, () => this.AmbCmnd_Click()],
      [this.NoOfWCmd, t.conductorsRole, this.state.firstConductorCaption(), () => this.NoOfWCmd_Click()],
      [this.ExitCmd, t.exitRole, t.exitCaption, () => window.close()],
      [this.AboutCmd, t.aboutRole, t.aboutCaption, () => this.AboutCmd_Click()],
    ];
    for (const [button, role, caption, click] of buttons) {
      this.roles.set(button, this.tr(role));
      this.showCaption(button, caption);
      button.addEventListener('click', click);
    }
    this.ComWS.addEventListener('change', () => this.follow(this.ComWS, this.ComAM));
    this.ComAM.addEventListener('change', () => this.follow(this.ComAM, this.ComWS));
    this.makeAboutMessage();
    this.showExitWhereThePageCanClose();

    Fill(this.ComWS, this.state.sizeLabels());
    this.ComWS.selectedIndex = this.state.wsIndex();
    this.TiCom1();
    if (link) this.replay(link);
    this.ComWS.focus();
  }

  // A link's lookup, reached by the clicks that lead to it from the start.
  private replay(link: LinkState): void {
    if (link.installation === 1) this.CondCmnd_Click();
    for (let i = 0; i < (link.insulation + 1) % 3; i++) this.TempCmnd_Click();
    for (let i = 0; i < link.ambient; i++) this.AmbCmnd_Click();
    for (let i = 0; i < link.conductors; i++) this.NoOfWCmd_Click();
    if (link.material === 1) this.MaterCmnd_Click();
    this.ComWS.selectedIndex = link.size;
    this.follow(this.ComWS, this.ComAM);
  }

  // The ampacity list of the table in force, on the row of the selected size.
  private TiCom1(): void {
    const caption = this.tr(this.state.windowCaption());
    document.title = caption;
    this.caption.textContent = caption;
    Fill(this.ComAM, this.state.ampacityLabels());
    this.ComAM.selectedIndex = this.state.wsIndex();
    this.TiCom2();
  }

  private TiCom2(): void {
    this.CorectAmpacity.value = this.state.correctedText(this.tr('.'));
    history.replaceState(null, '', LinkQuery(this.link()));
  }

  private TiCom3(): void {
    const caption = this.state.appliedTablesCaption();
    if (caption) this.Frame2Caption.textContent = this.tr(caption);
  }

  private applyDisplayRule(): void {
    this.CorectAmpacity.hidden = !this.state.showsCorrectedAmpacity();
  }

  private follow(leader: HTMLSelectElement, follower: HTMLSelectElement): void {
    this.state.selectSize(leader.selectedIndex);
    if (this.state.wsIndex() >= 0) follower.selectedIndex = this.state.wsIndex();
    this.TiCom2();
  }

  private MaterCmnd_Click(): void {
    this.state.toggleMaterial();
    this.showCaption(this.MaterCmnd, this.state.materialCaption());
    document.body.classList.toggle('aluminum', this.state.materCode() === 1);
    document.body.classList.toggle('copper', this.state.materCode() === 0);
    Fill(this.ComWS, this.state.sizeLabels());
    this.ComWS.selectedIndex = this.state.wsIndex();
    this.TiCom1();
    this.ComWS.focus();
  }

  private CondCmnd_Click(): void {
    this.state.toggleInstallation();
    this.showCaption(this.CondCmnd, this.state.installationCaption());
    this.showCaption(this.NoOfWCmd, this.state.firstConductorCaption());
    this.afterFactorReset();
  }

  private TempCmnd_Click(): void {
    this.state.cycleInsulation();
    this.showCaption(this.TempCmnd, this.state.insulationCaption());
    this.showCaption(this.AmbCmnd, this.state.firstAmbientCaption());
    this.afterFactorReset();
  }

  // Installation and insulation reset a factor: another table, and the display and the
  // group box follow the factors as after a correction step, so neither names what is gone.
  private afterFactorReset(): void {
    this.TiCom1();
    this.TiCom3();
    this.applyDisplayRule();
    this.ComWS.focus();
  }

  private AmbCmnd_Click(): void {
    this.takeCorrectionStep(this.AmbCmnd, this.state.nextAmbStep());
  }

  private NoOfWCmd_Click(): void {
    this.takeCorrectionStep(this.NoOfWCmd, this.state.nextNoOfWStep());
  }

  private takeCorrectionStep(button: HTMLButtonElement, caption: string): void {
    this.showCaption(button, caption);
    this.applyDisplayRule();
    this.TiCom3();
    this.TiCom2();
    this.ComWS.focus();
  }

  private AboutCmd_Click(): void {
    this.AboutMessage.showModal();
  }

  private makeAboutMessage(): void {
    const t = this.texts;
    Element('AboutTitle').textContent = this.tr(t.aboutTitle);
    Element('AboutText').textContent = [
      this.tr(t.aboutBasis),
      this.tr(t.aboutWebsite).replace('%1', t.website),
      this.tr(t.aboutTerms),
      this.tr(t.aboutMaker),
    ].join('\n\n') + '\n';
    Element('AboutOk').textContent = this.tr(t.okCaption);
    this.AboutMessage.addEventListener('close', () => this.ComWS.focus());
  }

  // Only the installed app's own window is one a page may close.
  private showExitWhereThePageCanClose(): void {
    const standalone = window.matchMedia('(display-mode: standalone)');
    const show = () => (this.ExitCmd.hidden = !standalone.matches);
    standalone.addEventListener('change', show);
    show();
  }

  private showCaption(button: HTMLButtonElement, english: string): void {
    const caption = this.tr(english);
    button.textContent = caption;
    button.setAttribute('aria-label', SpokenName(this.roles.get(button) ?? '', caption));
  }

  private link(): LinkState {
    return {
      material: this.state.materCode(),
      installation: this.state.condCode(),
      insulation: this.state.tempCode(),
      ambient: this.state.ambientStep(),
      conductors: this.state.conductorStep(),
      size: this.state.wsIndex(),
    };
  }
}

// A link names a lookup only if the core can reach it; anything else opens the start state.
function Reachable(core: AmpacityCore, link: LinkState | null): LinkState | null {
  if (!link || link.material > 1 || link.installation > 1 || link.insulation > 2) return null;
  const lookup = new core.Lookup();
  try {
    if (link.installation === 1) lookup.toggleInstallation();
    while (lookup.tempCode() !== link.insulation) lookup.cycleInsulation();
    if (link.material === 1) lookup.toggleMaterial();
    const inRange =
      link.ambient < lookup.ambientStepCount() &&
      link.conductors < lookup.conductorStepCount() &&
      link.size < lookup.sizeLabels().length;
    return inRange ? link : null;
  } finally {
    lookup.delete();
  }
}

async function Start(): Promise<void> {
  const language = LanguageFor(navigator.languages);
  const worker = RegisterWorker();
  try {
    const translations: Promise<Translations> =
      language === 'fr' ? fetch('fr.json').then((response) => response.json()) : Promise.resolve({});
    const [core, french] = await Promise.all([createCore(), translations]);
    document.documentElement.lang = language === 'fr' ? 'fr-CA' : 'en';
    const page = new AmpacityPage(core, core.windowTexts(), Translator(french));
    // Shown first: a hidden list cannot take the focus the load gives it.
    document.body.classList.add('ready');
    page.Form_Load(Reachable(core, ParseLink(location.search)));
    ShowVersion(core.windowTexts(), Translator(french));
    AnnounceUpdates(worker, core.windowTexts(), Translator(french));
  } catch {
    ShowStartFailure(language, worker);
  }
}

void Start();
