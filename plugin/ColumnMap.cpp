#include "plugin/ColumnMap.h"

#include <algorithm>
#include <string>

#include "platform/File.h"
#include "platform/Paths.h"
#include "record/IntegerText.h"

namespace plugin {
namespace {

constexpr char EndOfText = 26;  // Ctrl+Z, with which old editors end a file

std::string MappingFilePath() { return platform::ExecutableFolder() + "Plugins\\excelconf.cfg"; }

struct Line {
  std::string text;
  bool isLast;
};

Line ReadLine(platform::File& file) {
  std::string text;
  while (true) {
    const char byte = file.ReadByte().value_or(EndOfText);
    if (byte == '\n' || byte == EndOfText) {
      return {std::move(text), byte == EndOfText};
    }
    if (byte != '\r') {
      text += byte;
    }
  }
}

record::CategoryIndex ToCategoryIndex(std::string_view line) {
  return record::ReadInteger(line.substr(0, line.find('\0'))).value_or(NotImported);
}

}  // namespace

bool MappingFileExists() { return platform::FileExists(MappingFilePath()); }

ColumnMap LoadColumnMap(int customFieldCount) {
  ColumnMap map(static_cast<std::size_t>(record::StandardFieldCount + customFieldCount));
  ReadConfig(map);
  return map;
}

void ReadConfig(ColumnMap& map) {
  std::ranges::fill(map, NotImported);
  if (!MappingFileExists()) {
    return;
  }
  auto file = platform::File::OpenToRead(MappingFilePath());
  for (record::CategoryIndex& entry : map) {
    const Line line = ReadLine(file);
    entry = ToCategoryIndex(line.text);
    if (line.isLast) {
      break;
    }
  }
  file.Close();
}

void WriteConfig(const ColumnMap& map) {
  std::string text;
  for (const record::CategoryIndex entry : map) {
    text.append(std::to_string(entry)).append("\r\n");
  }
  // Written at once over the old map and then cut to length, so that a refused write keeps it.
  auto file = platform::File::OpenToWrite(MappingFilePath());
  file.Write(text);
  file.Truncate();
  file.Close();
}

}  // namespace plugin
