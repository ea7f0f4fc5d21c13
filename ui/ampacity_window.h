#pragma once

// The one window of the program.
//
// How data flows:
// - A click runs the button's handler, which calls the core (a toggle or a correction step
//   on the one CalcState), then redraws through the window procedures: TiCom1 rebuilds the
//   ampacity list and the caption, TiCom3 names the applied tables. The handlers that change
//   a list or a code (material, installation, insulation) stop both timers first; every
//   button but Exit ends by focusing the size list, which hands it the lead, and every
//   condition button then runs the pending tick at once, so the display never shows a value
//   of the state before the click.
// - The poll: exactly one 50 ms timer runs. Timer1 while the size list leads, Timer2 while
//   the ampacity list does; the list that last got focus leads. Each tick copies the lead's
//   selected row to the other list and runs TiCom2, which recomputes the display text.
//   Before the lead changes, and before a handler stops the timers, the running timer's
//   copy is finished, so no choice made since the last tick is lost.
// - While no input can reach the window (PollSleep tells when), the poll sleeps: the pending
//   copy is finished, both timers stop, and the one that led starts again on waking.
// - The desktop's palette, read at start and on every theme change, picks the fields'
//   background.

#include <QColor>
#include <QWidget>
#include <memory>

#include "core/calc_state.h"
#include "core/correction_factors.h"

class QAbstractItemView;
class QGroupBox;
class QPushButton;
class QTimer;

namespace ampacity {

class DisplayField;
class FieldList;
class PollSleep;

// Owns the calculator state; every handler calls the core and redraws.
class AmpacityWindow : public QWidget {
 public:
  explicit AmpacityWindow(QWidget* parent = nullptr);
  ~AmpacityWindow() override;

  const CalcState& state() const { return state_; }

 protected:
  // Delivers the lists' focus events to their GotFocus handlers.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Follows a change of the desktop's palette.
  void changeEvent(QEvent* event) override;

 private:
  // Construction, in this order: the controls with their captions and names, their places
  // and the tab order, the two timers (Timer1 running), then the load sequence.
  void makeControls();
  void chainTabOrder();
  void makeTimers();

  // Load: the start-up state, the size list filled with 14 AWG selected, then TiCom1.
  void Form_Load();
  // Rebuilds the ampacity list for the state's column (no entry selected), sets the window
  // caption to its table and starts Timer1. Ends the program if no column matches.
  void TiCom1();
  // Corrects the selected ampacity by both factors and writes the display text.
  void TiCom2();
  // Names the applied correction tables on Frame2, or leaves its caption.
  void TiCom3();

  // Focus handlers: the focused list leads the poll.
  void ComWS_GotFocus();
  void ComAM_GotFocus();
  // Ticks: copy the lead's row across, then TiCom2.
  void Timer1_Timer();
  void Timer2_Timer();

  // Condition buttons: each steps its choice and redraws.
  void MaterCmnd_Click();
  void CondCmnd_Click();
  void TempCmnd_Click();
  void AmbCmnd_Click();
  void NoOfWCmd_Click();
  // The About message; focus back to the size list afterwards.
  void AboutCmd_Click();
  // Ends the program at once.
  void ExitCmd_Click();

  void stopTimers();
  // Runs the running timer's tick now, so the lists agree before the lead changes.
  void finishPendingCopy();
  void finishPendingCopyAndStopTimers();
  // The poll's sleep while no input can reach the window, and its waking.
  void suspendPoll();
  void resumePoll();
  // The ambient and conductor-count buttons: take the step, show or hide the display.
  void takeCorrectionStep(QPushButton* button, double& factor, const CorrectionStep& step);
  // The display shown exactly while a factor below 1 is in force, and Frame2 naming the
  // tables applied.
  void showCorrectionStatus();
  // Brings the lists into step and the display text up to date before the next repaint.
  void showNewValue();
  void focusSizeList();
  void setListTextColour(const QColor& colour);
  void applyFieldColours();
  void colourOpenList(QAbstractItemView& view);
  QColor fieldBackground() const;

  CalcState state_;
  QColor listText_;

  // What the display text was last made from.
  struct DisplayInputs {
    int row = -2;
    int ampacityList = -1;
    double ambFactor = -1;
    double noOfWFactor = -1;
    QString text;
  };
  DisplayInputs display_;
  // Counts the ampacity list's rebuilds: a row of another list may hold another label.
  int ampacityList_ = 0;

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPushButton* MaterCmnd = nullptr;
  QPushButton* CondCmnd = nullptr;
  QPushButton* TempCmnd = nullptr;
  QPushButton* AmbCmnd = nullptr;
  QPushButton* NoOfWCmd = nullptr;
  QPushButton* ExitCmd = nullptr;
  QPushButton* AboutCmd = nullptr;
  FieldList* ComWS = nullptr;
  FieldList* ComAM = nullptr;
  DisplayField* CorectAmpacity = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  // The timer that led when the poll fell asleep; none while it is awake.
  QTimer* sleepingLeader_ = nullptr;
  std::unique_ptr<PollSleep> pollSleep_;
};

}  // namespace ampacity
