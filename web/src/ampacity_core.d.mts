// What the bindings (web/core/bindings.cpp) give the page.
export interface Lookup {
  materCode(): number;
  condCode(): number;
  tempCode(): number;
  ambFactor(): number;
  noOfWFactor(): number;
  wsIndex(): number;
  ambientStep(): number;
  conductorStep(): number;
  ambientStepCount(): number;
  conductorStepCount(): number;
  selectSize(row: number): void;
  toggleMaterial(): void;
  toggleInstallation(): void;
  cycleInsulation(): void;
  nextAmbStep(): string;
  nextNoOfWStep(): string;
  materialCaption(): string;
  installationCaption(): string;
  insulationCaption(): string;
  firstAmbientCaption(): string;
  firstConductorCaption(): string;
  appliedTablesCaption(): string;
  showsCorrectedAmpacity(): boolean;
  sizeLabels(): string[];
  ampacityLabels(): string[];
  windowCaption(): string;
  correctedText(decimalSeparator: string): string;
  delete(): void;
}

export interface WindowTexts {
  aboutTitle: string;
  aboutBasis: string;
  aboutWebsite: string;
  aboutTerms: string;
  aboutMaker: string;
  baseConditionCaption: string;
  startUpCorrectionCaption: string;
  startUpAmbientCaption: string;
  exitCaption: string;
  aboutCaption: string;
  okCaption: string;
  materialRole: string;
  installationRole: string;
  insulationRole: string;
  ambientRole: string;
  conductorsRole: string;
  exitRole: string;
  aboutRole: string;
  sizeListName: string;
  ampacityListName: string;
  displayName: string;
  appName: string;
  appShortName: string;
  website: string;
  updateNotice: string;
  updateDismissCaption: string;
  updateDismissName: string;
  startFailure: string;
  startFailureReload: string;
  aboutVersion: string;
  version: string;
}

export interface AmpacityCore {
  Lookup: new () => Lookup;
  formatNumber(value: number, decimalSeparator: string): string;
  windowTexts(): WindowTexts;
}

declare const createCore: (options?: { locateFile?: (file: string) => string }) => Promise<AmpacityCore>;
export default createCore;
