#pragma once

#include <QString>

class QWidget;

namespace ampacity {

QString AboutTitle();
QString AboutText();

// Modal; returns when the user has closed it.
void ShowAboutMessage(QWidget* parent);

}  // namespace ampacity
