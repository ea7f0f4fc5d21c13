#include "ui/ampacity_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QTimer>
#include <cstdlib>
#include <iterator>

#include "core/ampacity_tables.h"
#include "core/corrected_ampacity.h"
#include "core/correction_factors.h"
#include "core/window_texts.h"
#include "ui/about_message.h"
#include "ui/accessibility.h"
#include "ui/classic_font.h"
#include "ui/covered_focus.h"
#include "ui/display_field.h"
#include "ui/field_colours.h"
#include "ui/field_list.h"
#include "ui/interface_language.h"
#include "ui/layout.h"
#include "ui/poll_sleep.h"
#include "ui/qt_text.h"
#include "ui/type_ahead.h"
#include "ui/window_icon.h"
#include "ui/wrapping_button.h"

namespace ampacity {
namespace {

constexpr int kPollIntervalMs = 50;
const QColor kCopperText(128, 0, 0);
const QColor kAluminumText(0, 0, 192);

}  // namespace

AmpacityWindow::AmpacityWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Ampacity"));
  SpeakAsWindow(*this);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(Translated("CEC Ampacity Table 2"));
  setWindowIcon(WindowIcon());
  setFont(ClassicFont());

  makeControls();
  ApplyLayout(*this);
  chainTabOrder();
  makeTimers();
  Form_Load();
  ComWS->setFocus();
}

// Gone before the controls it reports on, which the toolkit deletes after this body.
AmpacityWindow::~AmpacityWindow() = default;

void AmpacityWindow::makeControls() {
  // Group boxes first, so everything created after them lies above them.
  Frame1 = new QGroupBox(Translated(kBaseConditionCaption), this);
  Frame2 = new QGroupBox(Translated(kStartUpCorrectionCaption), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame2->setObjectName(QStringLiteral("Frame2"));

  auto makeButton = [this](QWidget* parent, const char* name, const QString& caption,
                           std::string_view role, void (AmpacityWindow::*click)()) {
    auto* button = new WrappingButton(parent);
    button->setObjectName(QLatin1String(name));
    SetSpokenRole(*button, Translated(role));
    button->setAutoDefault(false);
    ShowCaption(*button, caption);
    connect(button, &QPushButton::clicked, this, click);
    return button;
  };
  MaterCmnd = makeButton(this, "MaterCmnd", Translated(MaterialCaption(Material::Copper)),
                         kMaterialRole, &AmpacityWindow::MaterCmnd_Click);
  CondCmnd =
      makeButton(this, "CondCmnd", Translated(InstallationCaption(Installation::RacewayOrCable)),
                 kInstallationRole, &AmpacityWindow::CondCmnd_Click);
  TempCmnd = makeButton(this, "TempCmnd", Translated(InsulationCaption(Insulation::Rated60)),
                        kInsulationRole, &AmpacityWindow::TempCmnd_Click);
  AmbCmnd = makeButton(this, "AmbCmnd", Translated(kStartUpAmbientCaption), kAmbientRole,
                       &AmpacityWindow::AmbCmnd_Click);
  NoOfWCmd = makeButton(this, "NoOfWCmd",
                        Translated(ConductorSteps(Installation::RacewayOrCable).front().Caption),
                        kConductorsRole, &AmpacityWindow::NoOfWCmd_Click);
  ExitCmd = makeButton(this, "ExitCmd", Translated(kExitCaption), kExitRole,
                       &AmpacityWindow::ExitCmd_Click);
  AboutCmd = makeButton(Frame2, "AboutCmd", Translated(kAboutCaption), kAboutRole,
                        &AmpacityWindow::AboutCmd_Click);

  ComWS = new FieldList(this);
  ComWS->setObjectName(QStringLiteral("ComWS"));
  ComWS->setAccessibleName(Translated(kSizeListName));
  ComAM = new FieldList(this);
  ComAM->setObjectName(QStringLiteral("ComAM"));
  ComAM->setAccessibleName(Translated(kAmpacityListName));
  for (FieldList* list : {ComWS, ComAM}) {
    list->setMaxVisibleItems(kCopperSizeCount);
    list->installEventFilter(this);
    SpeakAsList(*list);
    TypeAhead::Install(*list);
    list->whenFirstOpened([this](QAbstractItemView& view) { colourOpenList(view); });
  }

  // Created last so that, while shown, it covers the About button.
  CorectAmpacity = new DisplayField(this);
  CorectAmpacity->setObjectName(QStringLiteral("CorectAmpacity"));
  CorectAmpacity->setAccessibleName(Translated(kDisplayName));
  SpeakAsReadOut(*CorectAmpacity);
  CorectAmpacity->setText(ToQString("=15A (I \u00D7 1 \u00D7 1)"));
  CorectAmpacity->setCursorPosition(0);
  CorectAmpacity->hide();
  // Tab still reaches the About button under the display; this shows where the focus is.
  new CoveredFocus(*AboutCmd, *CorectAmpacity, *this);

  setListTextColour(kCopperText);
}

void AmpacityWindow::chainTabOrder() {
  QWidget* const order[] = {ComWS,   ComAM,    MaterCmnd,      CondCmnd, TempCmnd,
                            AmbCmnd, NoOfWCmd, CorectAmpacity, ExitCmd,  AboutCmd};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    setTabOrder(order[i], order[i + 1]);
  }
}

void AmpacityWindow::makeTimers() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  for (QTimer* timer : {Timer1, Timer2}) timer->setInterval(kPollIntervalMs);
  connect(Timer1, &QTimer::timeout, this, &AmpacityWindow::Timer1_Timer);
  connect(Timer2, &QTimer::timeout, this, &AmpacityWindow::Timer2_Timer);
  Timer1->start();
  pollSleep_ = std::make_unique<PollSleep>(
      *this, [this](bool reachable) { reachable ? resumePoll() : suspendPoll(); });
}

void AmpacityWindow::Form_Load() {
  state_ = StartUp();
  for (const std::string& label : state_.SizeLabels) ComWS->addItem(ToQString(label));
  ComWS->setCurrentIndex(state_.WSIndex);
  TiCom1();
}

void AmpacityWindow::TiCom1() {
  ComAM->clear();
  ++ampacityList_;
  const auto column = LookupColumn(state_.MaterCode, state_.CondCode, state_.TempCode);
  // Only a corrupted code gets here; there is nothing sound to show.
  if (!column) std::_Exit(EXIT_FAILURE);
  setWindowTitle(Translated(WindowCaption(*column)));
  for (const std::string& label : AmpacityLabels(*column)) ComAM->addItem(ToQString(label));
  // The next tick of Timer1, which the buttons run at once, brings the size's row across.
  ComAM->setCurrentIndex(-1);
  Timer1->start();
}

void AmpacityWindow::TiCom2() {
  // Twenty ticks a second mostly find the same inputs; the label is read and the text made
  // anew only when one of them changed. A row of the same list has the same label.
  const int row = ComAM->currentIndex();
  if (row != display_.row || ampacityList_ != display_.ampacityList ||
      state_.AmbFactor != display_.ambFactor || state_.NoOfWFactor != display_.noOfWFactor) {
    const QString label = row >= 0 ? ComAM->currentText() : QString();
    state_.CorectAmp = CorrectedAmpacity(label.toStdString(), state_.AmbFactor, state_.NoOfWFactor);
    display_ = {row, ampacityList_, state_.AmbFactor, state_.NoOfWFactor,
                ToQString(CorrectedAmpacityText(state_.CorectAmp, state_.AmbFactor,
                                                state_.NoOfWFactor, DecimalSeparator()))};
  }
  CorectAmpacity->showText(display_.text);
}

void AmpacityWindow::TiCom3() {
  if (const auto caption =
          AppliedTablesCaption(state_.CondCode, state_.AmbFactor, state_.NoOfWFactor)) {
    Frame2->setTitle(Translated(*caption));
  }
}

bool AmpacityWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == ComWS) ComWS_GotFocus();
    if (watched == ComAM) ComAM_GotFocus();
  }
  // A wheel over a list of an inactive window turns its row, and the toolkit hands it the
  // focus without a focus event: it leads all the same, so the new row is copied across.
  if (event->type() == QEvent::Wheel && !isActiveWindow()) {
    if (watched == ComWS) ComWS_GotFocus();
    if (watched == ComAM) ComAM_GotFocus();
  }
  return QWidget::eventFilter(watched, event);
}

void AmpacityWindow::ComWS_GotFocus() {
  if (Timer2->isActive()) finishPendingCopy();
  Timer2->stop();
  Timer1->start();
}

void AmpacityWindow::ComAM_GotFocus() {
  if (Timer1->isActive()) finishPendingCopy();
  Timer1->stop();
  // Rebuilt within the last tick, the list has no selection yet; leading with it would
  // deselect the size the user chose and show 0 A.
  if (ComAM->currentIndex() < 0) ComAM->setCurrentIndex(ComWS->currentIndex());
  Timer2->start();
}

void AmpacityWindow::Timer1_Timer() {
  state_.WSIndex = ComWS->currentIndex();
  if (state_.WSIndex >= 0 && ComAM->currentIndex() != state_.WSIndex) {
    ComAM->setCurrentIndex(state_.WSIndex);
  }
  TiCom2();
}

void AmpacityWindow::Timer2_Timer() {
  state_.WSIndex = ComAM->currentIndex();
  if (state_.WSIndex >= 0 && ComWS->currentIndex() != state_.WSIndex) {
    ComWS->setCurrentIndex(state_.WSIndex);
  }
  TiCom2();
}

void AmpacityWindow::MaterCmnd_Click() {
  finishPendingCopyAndStopTimers();
  state_ = ToggleMaterial(std::move(state_));
  ShowCaption(*MaterCmnd, Translated(MaterialCaption(state_.MaterCode)));
  if (state_.MaterCode == Material::Aluminum) {
    setListTextColour(kAluminumText);
    ComWS->removeItem(0);
  } else {
    setListTextColour(kCopperText);
    ComWS->insertItem(0, ToQString(state_.SizeLabels.front()));
  }
  ComWS->setCurrentIndex(state_.WSIndex);
  TiCom1();
  focusSizeList();
  showNewValue();
}

void AmpacityWindow::CondCmnd_Click() {
  finishPendingCopyAndStopTimers();
  state_ = ToggleInstallation(std::move(state_));
  ShowCaption(*CondCmnd, Translated(InstallationCaption(state_.CondCode)));
  ShowCaption(*NoOfWCmd, Translated(ConductorSteps(state_.CondCode).front().Caption));
  TiCom1();
  showCorrectionStatus();
  focusSizeList();
  showNewValue();
}

void AmpacityWindow::TempCmnd_Click() {
  finishPendingCopyAndStopTimers();
  state_ = CycleInsulation(std::move(state_));
  ShowCaption(*TempCmnd, Translated(InsulationCaption(state_.TempCode)));
  ShowCaption(*AmbCmnd, Translated(AmbientSteps(state_.TempCode).front().Caption));
  TiCom1();
  showCorrectionStatus();
  focusSizeList();
  showNewValue();
}

void AmpacityWindow::AmbCmnd_Click() {
  takeCorrectionStep(AmbCmnd, state_.AmbFactor, NextAmbStep(state_.TempCode, state_.AmbFactor));
}

void AmpacityWindow::NoOfWCmd_Click() {
  takeCorrectionStep(NoOfWCmd, state_.NoOfWFactor,
                     NextNoOfWStep(state_.CondCode, state_.NoOfWFactor));
}

// The timers keep running: a correction step changes no list.
void AmpacityWindow::takeCorrectionStep(QPushButton* button, double& factor,
                                        const CorrectionStep& step) {
  factor = step.Factor;
  ShowCaption(*button, Translated(step.Caption));
  showCorrectionStatus();
  focusSizeList();
  showNewValue();
}

// Every button that changes a factor ends here, the installation and insulation buttons too
// (they reset one): no caption names a table that is not applied, and the display is not
// left up with both factors at 1.
void AmpacityWindow::showCorrectionStatus() {
  CorectAmpacity->setVisible(ShowsCorrectedAmpacity(state_.AmbFactor, state_.NoOfWFactor));
  TiCom3();
}

// The click changed a factor, the column or the row: the tick that would bring the display
// up to date runs now, so the repaint after the click never shows the state before it.
void AmpacityWindow::showNewValue() {
  finishPendingCopy();
}

void AmpacityWindow::AboutCmd_Click() {
  ShowAboutMessage(this);
  focusSizeList();
}

void AmpacityWindow::ExitCmd_Click() {
  stopTimers();
  QCoreApplication::quit();
}

void AmpacityWindow::stopTimers() {
  Timer2->stop();
  Timer1->stop();
}

// A choice made since the last tick is only in the leading list. Copying it across now keeps
// it from being lost when the other list takes the lead, or read stale by a button.
void AmpacityWindow::finishPendingCopy() {
  if (Timer1->isActive()) {
    Timer1_Timer();
  } else if (Timer2->isActive()) {
    Timer2_Timer();
  }
}

void AmpacityWindow::finishPendingCopyAndStopTimers() {
  finishPendingCopy();
  stopTimers();
}

// Asleep, nothing can change the lists: they agree from now until the leader runs again.
void AmpacityWindow::suspendPoll() {
  QTimer* running = Timer1->isActive() ? Timer1 : Timer2->isActive() ? Timer2 : nullptr;
  if (!running) return;
  finishPendingCopy();
  stopTimers();
  sleepingLeader_ = running;
}

void AmpacityWindow::resumePoll() {
  if (!sleepingLeader_) return;
  // A handler may have started the poll since, with the lead it gave.
  if (!Timer1->isActive() && !Timer2->isActive()) sleepingLeader_->start();
  sleepingLeader_ = nullptr;
}

// The focus handler runs here too: while the window is inactive no focus event arrives,
// and the size list must lead after every button all the same.
void AmpacityWindow::focusSizeList() {
  ComWS->setFocus(Qt::OtherFocusReason);
  ComWS_GotFocus();
}

void AmpacityWindow::setListTextColour(const QColor& colour) {
  listText_ = colour;
  applyFieldColours();
}

QColor AmpacityWindow::fieldBackground() const {
  return FieldBackground(palette(), kCopperText, kAluminumText);
}

void AmpacityWindow::applyFieldColours() {
  const QPalette desktop = palette();
  const QColor background = fieldBackground();
  ColourField(*CorectAmpacity, desktop, background, listText_);
  for (FieldList* list : {ComWS, ComAM}) {
    ColourField(*list, desktop, background, listText_);
    if (QAbstractItemView* view = list->openedView()) colourOpenList(*view);
  }
}

// The open list is a window of its own and does not inherit the field's colours.
void AmpacityWindow::colourOpenList(QAbstractItemView& view) {
  ColourField(view, palette(), fieldBackground(), listText_);
}

void AmpacityWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The desktop switched theme: the fields' background may have to change with it.
  if (event->type() == QEvent::PaletteChange && CorectAmpacity) applyFieldColours();
}

}  // namespace ampacity
