#pragma once

#include <QComboBox>
#include <QStringList>
#include <string>
#include <vector>

#include "ui/qt_text.h"

namespace ampacity::test {

QStringList ToQStringList(const std::vector<std::string>& texts);

// What a list holds, in order.
QStringList Entries(const QComboBox& list);

}  // namespace ampacity::test
