#pragma once

// A schedule of circuits from a spreadsheet's CSV, each row sized as the lookup sizes one: the
// input's columns carried through in their order and separator, the results added after them.

#include <string>
#include <string_view>
#include <vector>

#include "core/csv.h"
#include "core/message_text.h"

namespace ampacity {

// The columns the schedule reads, by the names a header may give them in English or French.
enum class ScheduleColumn {
  Circuit,
  Material,
  Installation,
  Insulation,
  Ambient,
  Conductors,
  Load,
  Length,
  Unit,
  Voltage,
  CircuitType,
  DropLimit,
};

// The column a header's name stands for; case, blanks, accents and a unit in brackets are
// ignored ("Load (A)", "charge", "Chute maximale (%)"). False for a column the schedule does
// not read, which it carries through.
bool ColumnNamed(std::string_view name, ScheduleColumn& column);

// Reads a schedule a piece at a time and writes its results as each row completes: memory
// holds one row whatever the file's length.
class ScheduleStream {
 public:
  ScheduleStream(char decimalSeparator, Translate tr);

  // The output that the piece completes.
  std::string Feed(std::string_view piece);
  // The rest of the output, at the end of the input.
  std::string Finish();

  int Sized() const { return sized_; }
  int Errors() const { return errors_; }
  // Why the file could not be read as a schedule at all, naming its line; empty otherwise.
  const std::string& Problem() const { return problem_; }
  // The separator the header uses, which the output keeps.
  char Separator() const { return separator_; }
  // How many rows were sized and how many had errors, in words, the numbers grouped as the
  // language writes them.
  std::string Summary() const;

 private:
  std::string Start();
  std::string Take(std::vector<CsvRecord>& records);
  bool StartWith(const CsvRecord& header, std::string& out);
  std::vector<std::string> SizeRow(const CsvRecord& record);
  std::string Line(const std::vector<std::string>& fields) const;

  char decimal_;
  Translate tr_;
  std::string head_;
  bool started_ = false;
  bool headerRead_ = false;
  bool stopped_ = false;
  bool byteOrderMark_ = false;
  std::string lineEnd_ = "\n";
  char separator_ = ',';
  CsvReader reader_{','};
  std::vector<std::string> header_;
  std::vector<int> columnAt_;
  int sized_ = 0;
  int errors_ = 0;
  std::string problem_;
};

struct ScheduleOutput {
  std::string Text;
  int Sized = 0;
  int Errors = 0;
  std::string Problem;
};

// A whole schedule at once, as the page reads a file.
ScheduleOutput SizeSchedule(std::string_view text, char decimalSeparator, const Translate& tr);

}  // namespace ampacity
