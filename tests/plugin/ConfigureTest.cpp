/*
 * Drives the mapping dialog through its real controls and compares the lists on screen with the
 * file that is saved. A DialogSession runs the plug-in call that opens the dialog; the test
 * clicks, reads the lists and then finishes the session to get the call's result. Fields are
 * referred to by index: 0 to 48 are the standard ones, and the host's custom fields follow from
 * 49.
 */
#include "tests/support/DialogBed.h"

TEST_SUITE_BEGIN("configure");

namespace {

const std::u16string Filter = u"MS Excel Files|*.xls";

}  // namespace

TEST_CASE_FIXTURE(DialogBed, "the dialog offers every field and shows the saved map closed up") {
  // With one custom field the last index is 49, so 50 is out of range; -1 and "forty" name no
  // field either. The other four lines move together, and OK saves them without the gaps.
  WriteBytes(MappingFile(), "0\r\n1\r\n-1\r\n44\r\n50\r\nforty\r\n49\r\n");
  // The literals are kept apart because "\0" directly followed by "7" would be read as the single
  // octal escape "\07". The zero that ends the last literal also ends the "\b" string.
  DialogSession session = Configure(
      u"棚 Полка\0"
      u"7\0"
      u"\b");
  CHECK(session.Entries(CatList) ==
        Texts{u"ID",          u"Title",         u"Original title", u"Aka",
              u"Year",        u"MPAA",          u"Release",        u"URL",
              u"IMDB Rating", u"Rating",        u"Other Rating",   u"Other Rating Name",
              u"Location",    u"Tagline",       u"Description",    u"Comment",
              u"Date Added",  u"Quality     ",  u"Length     ",    u"Translation",
              u"Resolution",  u"Frame Rate",    u"Video Codec",    u"Video Bitrate",
              u"Audio Codec", u"Audio Bitrate", u"Size         ",  u"Path        ",
              u"Media Type",  u"Media Count",   u"Features",       u"Barcode",
              u"Wish",        u"Bookmark",      u"Genres",         u"Countries",
              u"Category",    u"Labels",        u"Languages",      u"Subtitles",
              u"Studios",     u"Tags",          u"Viewed",         u"Viewed Date",
              u"Directors",   u"Writers",       u"Producers",      u"Composers",
              u"Actors",      u"棚 Полка"});
  CHECK(session.Entries(SelList) == Texts{u"ID", u"Title", u"Directors", u"棚 Полка"});
  CHECK(session.Selected(CatList) == -1);
  CHECK(session.Selected(SelList) == -1);
  CHECK(session.FinishWith(OkBtn) == -1);
  CHECK(ReadBytes(MappingFile()) == "0\r\n1\r\n44\r\n49\r\n");
}

TEST_CASE_FIXTURE(DialogBed, "fields are added, refused, moved and removed") {
  DialogSession session = Configure();
  // Checks the selection along with the entries, since the next button acts on whatever is
  // selected.
  const auto press = [&](Component button, const Texts& entries, int selected) {
    session.Click(button);
    CHECK(session.Entries(SelList) == entries);
    CHECK(session.Selected(SelList) == selected);
  };
  // Nothing is selected in the field list yet, so the button has nothing to add.
  press(AddBtn, {}, -1);
  // The second 1 is refused because Title is already there, which leaves Title, Year, ID.
  for (const int field : {1, 4, 1, 0}) {
    session.Add(field);
  }
  // Without a selected entry, removing and moving must change nothing.
  for (const Component button : {DelBtn, UpBtn, DownBtn}) {
    press(button, {u"Title", u"Year", u"ID"}, -1);
  }

  session.Select(SelList, 1);
  press(UpBtn, {u"Year", u"Title", u"ID"}, 0);
  // At the top a further press upwards keeps both order and selection; the second press of DownBtn
  // at the bottom does the same.
  press(UpBtn, {u"Year", u"Title", u"ID"}, 0);
  press(DownBtn, {u"Title", u"Year", u"ID"}, 1);
  press(DownBtn, {u"Title", u"ID", u"Year"}, 2);
  press(DownBtn, {u"Title", u"ID", u"Year"}, 2);

  session.Select(CatList, 48);
  // The new entry goes to the end while the selection stays on Year, so the next press removes
  // Year and not Actors.
  press(AddBtn, {u"Title", u"ID", u"Year", u"Actors"}, 2);
  press(DelBtn, {u"Title", u"ID", u"Actors"}, -1);
  session.Click(AddBtn, WM_LBUTTONDBLCLK);  // the last field repeats, and a quick click counts

  CHECK(session.FinishWith(OkBtn) == -1);
  CHECK(ReadBytes(MappingFile()) == "1\r\n0\r\n48\r\n48\r\n");
}

TEST_CASE_FIXTURE(DialogBed,
                  "a custom field that is named like another field keeps its own index") {
  // The custom fields get 49 to 52 in list order, so this line is the second "Box", and it must be
  // saved as 52 although 51 has the same name.
  WriteBytes(MappingFile(), "52\r\n");
  DialogSession session = Configure(
      u"RATING\0"
      u"1\0"
      u"Size\0"
      u"2\0"
      u"Box\0"
      u"3\0"
      u"Box\0"
      u"4\0"
      u"\b");
  // 49 is added, and then 9 is refused because "Rating" equals "RATING" but for case. 26 and 50
  // both go in, as the padded "Size" is a different text. 51 is refused for the "Box" already
  // there, and so is the second 48, which is not the last field here.
  for (const int field : {49, 9, 26, 50, 51, 48, 48}) {
    session.Add(field);
  }
  session.Select(SelList, 1);
  session.Click(UpBtn);
  CHECK(session.Entries(SelList) == Texts{u"RATING", u"Box", u"Size         ", u"Size", u"Actors"});
  session.FinishWith(OkBtn);
  CHECK(ReadBytes(MappingFile()) == "49\r\n52\r\n26\r\n50\r\n48\r\n");
}

TEST_CASE_FIXTURE(DialogBed, "leaving the dialog without OK leaves the file untouched") {
  // The file has a line that OK would drop and no CR LF, so any save would change its bytes.
  WriteBytes(MappingFile(), "-1\n1");
  DialogSession session = Configure();
  session.Add(4);
  // The test body runs anew for each SUBCASE, with a fresh dialog each time.
  SUBCASE("Cancel") { session.Click(CancelBtn); }
  SUBCASE("closing") { PostMessageW(session.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0); }
  SUBCASE("a close sent by another thread") { SendMessageW(session.Dialog(), WM_CLOSE, 0, 0); }
  CHECK(session.Finish() == 0);
  CHECK(ReadBytes(MappingFile()) == "-1\n1");
}

TEST_CASE_FIXTURE(DialogBed, "GetFilter asks for a map until there is a mapping file") {
  // Set inside the call that the session runs, so it is to be read only after that session has
  // finished.
  const char16_t* filter = nullptr;
  const auto getFilter = [&](HWND owner) {
    filter = plugin.GetFilter(owner, host::SampleCustomFields);
    return filter != nullptr;
  };
  DialogSession cancelled(getFilter);
  CHECK(GetWindow(cancelled.Dialog(), GW_OWNER) == cancelled.Host().main);
  // The 49 standard fields and one custom field of the sample list.
  CHECK(cancelled.Entries(CatList).size() == 50);
  CHECK(cancelled.FinishWith(CancelBtn) == 0);
  CHECK_FALSE(exists(MappingFile()));

  // OK on an empty selection still creates the file, and its mere existence is what counts from
  // then on.
  REQUIRE(DialogSession(getFilter).FinishWith(OkBtn) == 1);
  CHECK(filter == Filter);
  CHECK(file_size(MappingFile()) == 0);

  // No session is needed, as no dialog is expected now that the file exists. This compares
  // pointers, so the same string must come back, not just an equal one.
  CHECK(plugin.GetFilter(nullptr, nullptr) == filter);
}

TEST_CASE_FIXTURE(DialogBed,
                  "GetFilter takes a folder for no file, and passes the failed save on") {
  // A folder under the mapping file's name exists but is no file, so the dialog must still open,
  // and saving on OK must then fail.
  create_directory(MappingFile());
  DialogSession session([&](HWND owner) { return plugin.GetFilter(owner, nullptr) != nullptr; });
  // 5 is the Windows code for access denied; the failure has to reach the caller of GetFilter.
  session.FinishWith(OkBtn, {"File access denied", 5});
}

TEST_SUITE_END();
