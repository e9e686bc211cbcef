#pragma once

#include "tests/support/HostFolder.h"
#include "tests/support/Outcome.h"
#include "tools/ComApartment.h"
#include "tools/server/Registration.h"

using Calls = std::vector<std::string>;

// The record that holds these fragments.
inline std::u16string Record(const std::u16string& fragments = u"") {
  return u"<xml><movie>" + fragments + u"</movie>\r\n</xml>\r\n";
}

inline std::u16string Element(const std::u16string& tag, const std::u16string& text) {
  return u"<" + tag + u">" + text + u"</" + tag + u">\r\n";
}

inline std::u16string TitleRecord(const std::u16string& title) {
  return Record(Element(u"title", title));
}

inline std::u16string CustomElement(const std::u16string& id, const std::u16string& text) {
  return Element(u"custom", Element(u"customid", id) + Element(u"value", text));
}

// A sheet of these data rows under a row of headings.
server::Sheet DataSheet(std::vector<server::Row> rows);

// The built library with a scripted stand-in server in this process. To begin with, column A is
// mapped to Title, and the workbook is one sheet with the titles "A" and "B".
struct ImportBed {
  using Script = decltype(server::Server::intercept);

  ImportBed();

  // Calls Parse, and checks that it leaves no object of the server alive.
  Outcome Import();

  // How many of the calls begin with this text.
  int CountCalls(std::string_view beginning) const;

  // From now on, that member of that object gives this value.
  void Answer(std::u16string object, std::u16string member, const VARIANT& value);

  FreshHostFolder folder;
  tools::ComApartment apartment;
  server::Server standIn;
  std::optional<server::RunningClass> running;
  host::Plugin plugin;

  // What the next import is given.
  std::u16string fileName;
  const char16_t* customFields = nullptr;
  std::function<int()> onRecord = [] { return 1; };
  Script script;

  // What the last import did.
  Texts records;
  Calls calls;
};
