#include "ui/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <functional>
#include <string>
#include <vector>

#include "ui/desktop_languages.h"

// Resources of a static library must be registered by hand, outside any namespace.
static void RegisterTranslationResource() {
  Q_INIT_RESOURCE(translations);
}

namespace ampacity {
namespace {

// Every text of the window is looked up in this one context, keyed by its English text.
constexpr char kContext[] = "Ampacity";

QString PrimaryLanguage(const QString& uiLanguage) {
  return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// Owned by the application, so they last as long as anything can ask for a text.
bool Install(const std::function<bool(QTranslator&)>& load) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (load(*translator) && QCoreApplication::installTranslator(translator)) return true;
  delete translator;
  return false;
}

}  // namespace

InterfaceLanguage LanguageFor(const QStringList& uiLanguages) {
  std::vector<std::string> preferred;
  preferred.reserve(static_cast<std::size_t>(uiLanguages.size()));
  for (const QString& language : uiLanguages) preferred.push_back(language.toStdString());
  return LanguageFor(preferred);
}

InterfaceLanguage InstallTranslations() {
  const QStringList wanted = DesktopLanguages();
  if (LanguageFor(wanted) != InterfaceLanguage::French) return InterfaceLanguage::English;

  RegisterTranslationResource();
  Install([](QTranslator& t) { return t.load(QStringLiteral(":/i18n/kovrel-ampacity_fr.qm")); });
  // Qt's own texts, the OK of the About box among them, come with Qt's translations package
  // where it is installed; without it those few stay in English.
  QLocale french(QLocale::French, QLocale::Canada);
  for (const QString& language : wanted) {
    if (PrimaryLanguage(language) == QLatin1String("fr")) {
      french = QLocale(language);
      break;
    }
  }
  const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  Install([&](QTranslator& t) {
    return t.load(french, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations);
  });
  return InterfaceLanguage::French;
}

QString Translated(std::string_view english) {
  return QCoreApplication::translate(kContext, std::string(english).c_str());
}

Translate CoreTranslation() {
  return [](std::string_view english) { return Translated(english).toStdString(); };
}

char DecimalSeparator() {
  // lupdate reads the context only when it is written out.
  static_assert(std::string_view(kContext) == "Ampacity");
  return DecimalSeparatorFor(
      //: The decimal separator of the corrected ampacity, as in =57,4 A (I × 0,82 × 1)
      QCoreApplication::translate("Ampacity", ".", "decimal separator of the corrected ampacity")
          .toStdString());
}

}  // namespace ampacity
