#include "app/schedule/schedule_run.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/schedule/standard_streams.h"
#include "core/message_text.h"
#include "core/schedule.h"
#include "core/schedule_cli_texts.h"
#include "core/schedule_texts.h"
#include "ui/interface_language.h"
#include "ui/qt_text.h"

namespace ampacity {
namespace {

// The piece read at a time: memory holds it and one row, however long the file.
constexpr std::size_t kPiece = 64 * 1024;

QString Said(std::string_view pattern, const QString& first, const QString& second = {}) {
  return ToQString(
      Fill(Translated(pattern).toStdString(), {first.toStdString(), second.toStdString()}));
}

ExitStatus Refuse(std::string_view pattern, const QString& name, const QString& reason = {}) {
  Say(Said(pattern, name, reason));
  return kNotSized;
}

std::filesystem::path PathOf(const QString& name) {
  return QFileInfo(name).filesystemAbsoluteFilePath();
}

bool SameFile(const QString& first, const QString& second) {
  std::error_code error;
  return std::filesystem::equivalent(PathOf(first), PathOf(second), error);
}

}  // namespace

void Say(const QString& message) {
  WriteStandard(stderr, std::string(kScheduleCommand) + ": " + message.toStdString() + "\n");
}

ExitStatus RunSchedule(const ScheduleRequest& request) {
  const bool fromStandardInput = request.Input == QLatin1String("-");
  const bool toStandardOutput = request.Output.isEmpty() || request.Output == QLatin1String("-");
  const QString inputName = fromStandardInput ? Translated(kScheduleStandardInput) : request.Input;

  QFile input;
  if (!fromStandardInput) {
    const QFileInfo file(request.Input);
    if (!file.exists()) return Refuse(kScheduleNoSuchFile, inputName);
    if (file.isDir()) return Refuse(kScheduleFolder, inputName);
    input.setFileName(request.Input);
    if (!input.open(QIODevice::ReadOnly)) {
      return Refuse(kScheduleNotReadable, inputName, input.errorString());
    }
  }

  // The results never go over the input, by any name it has, nor onto its end.
  if (toStandardOutput) {
    if (!fromStandardInput && IsStandardStream(stdout, PathOf(request.Input))) {
      return Refuse(kScheduleSameFile, request.Input);
    }
  } else if (fromStandardInput ? IsStandardStream(stdin, PathOf(request.Output))
                               : SameFile(request.Input, request.Output)) {
    return Refuse(kScheduleSameFile, request.Output);
  }
  // Opened only now, so that no refusal above empties an existing file.
  QFile output(request.Output);
  if (!toStandardOutput && !output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return Refuse(kScheduleNotWritable, request.Output, output.errorString());
  }
  const auto write = [&](const std::string& text) {
    if (text.empty()) return true;
    if (toStandardOutput) return WriteStandard(stdout, text);
    return output.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
  };
  const QString outputName =
      toStandardOutput ? Translated(kScheduleStandardOutput) : request.Output;

  ScheduleStream stream(DecimalSeparator(), CoreTranslation());
  char piece[kPiece];
  for (;;) {
    QString failure;
    const qint64 got = fromStandardInput ? ReadStandardInput(piece, sizeof piece, failure)
                                         : input.read(piece, sizeof piece);
    if (got < 0) {
      return Refuse(kScheduleNotReadable, inputName,
                    fromStandardInput ? failure : input.errorString());
    }
    if (got == 0) break;
    if (!write(stream.Feed({piece, static_cast<std::size_t>(got)}))) {
      return Refuse(kScheduleNotWritable, outputName, output.errorString());
    }
    if (!stream.Problem().empty()) break;
  }
  if (stream.Problem().empty() && !write(stream.Finish())) {
    return Refuse(kScheduleNotWritable, outputName, output.errorString());
  }
  const bool flushed = toStandardOutput ? std::fflush(stdout) == 0 : output.flush();
  if (!flushed) return Refuse(kScheduleNotWritable, outputName, output.errorString());

  if (!stream.Problem().empty()) {
    Say(Said(kScheduleProblem, inputName, ToQString(stream.Problem())));
    return kNotSized;
  }
  if (stream.Errors() > 0) {
    Say(ToQString(stream.Summary()));
    return kRowErrors;
  }
  return kAllSized;
}

}  // namespace ampacity
