#pragma once

#include <QColor>
#include <QWidget>

#include "calc_state.h"
#include "correction_factors.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QTimer;

namespace ampacity {

class DisplayField;

// The one window. Owns the calculator state; every handler calls the core and redraws.
class AmpacityWindow : public QWidget {
 public:
  explicit AmpacityWindow(QWidget* parent = nullptr);

  const CalcState& state() const { return state_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Form_Load();
  void TiCom1();
  void TiCom2();
  void TiCom3();

  void ComWS_GotFocus();
  void ComAM_GotFocus();
  void Timer1_Timer();
  void Timer2_Timer();

  void MaterCmnd_Click();
  void CondCmnd_Click();
  void TempCmnd_Click();
  void AmbCmnd_Click();
  void NoOfWCmd_Click();
  void AboutCmd_Click();
  void ExitCmd_Click();

  void stopTimers();
  void finishPendingCopy();
  void finishPendingCopyAndStopTimers();
  void takeCorrectionStep(QPushButton* button, double& factor, const CorrectionStep& step);
  void focusSizeList();
  void setListTextColour(const QColor& colour);
  void applyFieldColours();

  CalcState state_;
  QColor listText_;

  // What the display text was last made from.
  struct DisplayInputs {
    QString label;
    double ambFactor = -1;
    double noOfWFactor = -1;
    QString text;
  };
  DisplayInputs display_;

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPushButton* MaterCmnd = nullptr;
  QPushButton* CondCmnd = nullptr;
  QPushButton* TempCmnd = nullptr;
  QPushButton* AmbCmnd = nullptr;
  QPushButton* NoOfWCmd = nullptr;
  QPushButton* ExitCmd = nullptr;
  QPushButton* AboutCmd = nullptr;
  QComboBox* ComWS = nullptr;
  QComboBox* ComAM = nullptr;
  DisplayField* CorectAmpacity = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
};

}  // namespace ampacity
