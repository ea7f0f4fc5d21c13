#pragma once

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
  void takeCorrectionStep(QPushButton* button, double& factor, const CorrectionStep& step);
  void focusSizeList();
  void setListTextColour(const QColor& colour);

  CalcState state_;

  // What the display text was last made from.
  struct DisplayInputs {
    QString label;
    double ambFactor = -1;
    double noOfWFactor = -1;
    QString text;
  };
  DisplayInputs display_;

  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QPushButton* MaterCmnd;
  QPushButton* CondCmnd;
  QPushButton* TempCmnd;
  QPushButton* AmbCmnd;
  QPushButton* NoOfWCmd;
  QPushButton* ExitCmd;
  QPushButton* AboutCmd;
  QComboBox* ComWS;
  QComboBox* ComAM;
  DisplayField* CorectAmpacity;
  QTimer* Timer1;
  QTimer* Timer2;
};

}  // namespace ampacity
