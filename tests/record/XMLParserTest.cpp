#include "record/XMLParser.h"
#include "tests/support/Testing.h"

using record::BuildElement;

TEST_CASE("only the three markup characters are escaped") {
  CheckTable<std::u16string, std::u16string>(record::EscapeXmlText,
                                             {{u"", u""},
                                              {u"Up & Down", u"Up &amp; Down"},
                                              {u"&amp;", u"&amp;amp;"},
                                              {u"a<b>c", u"a&lt;b&gt;c"},
                                              {u"\"'\t\r\n\x01🎬", u"\"'\t\r\n\x01🎬"}});
}

TEST_CASE("an element has the pieces that its flags ask for") {
  using Text = std::u16string;
  CHECK(BuildElement(u"t", u"A & B", true, true, true, 0) == Text(u"<t>A &amp; B</t>\r\n"));
  CHECK(BuildElement(u"t", u"A & B", true, true, false, 0) == Text(u"<t>A & B</t>\r\n"));
  CHECK(BuildElement(u"t", u"", true, true, true, -3) == Text(u"<t></t>\r\n"));
  CHECK(BuildElement(u"t", u"x", true, false, true, 2) == Text(u"  <t>x"));
  CHECK(BuildElement(u"t", u"x", false, true, true, 2) == Text(u"  </t>\r\n"));
  CHECK(BuildElement(u"t", u"x", false, false, true, 0).empty());
}
