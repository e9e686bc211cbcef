#include <map>

#include "platform/WideText.h"
#include "tests/support/DialogBed.h"
#include "tests/support/ImportPatch.h"

TEST_SUITE_BEGIN("look");

namespace {

using Box = std::vector<long>;  // left, top, width, height

Box BoxOf(HWND control) {
  RECT area;
  GetWindowRect(control, &area);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&area), 2);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

HFONT FontOf(HWND control) {
  return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

int TextHeightOf(HFONT font) {
  const platform::Owned<HDC, DeleteDC> screen(CreateCompatibleDC(nullptr));
  SelectObject(screen.get(), font);
  TEXTMETRICW metrics;
  GetTextMetricsW(screen.get(), &metrics);
  return metrics.tmHeight;
}

int WINAPI DenseScreenCaps(HDC device, int index) {
  return index == LOGPIXELSY ? 144 : GetDeviceCaps(device, index);
}

// The pixels of each colour that the button shows, counted from the middle of its glyph.
std::map<COLORREF, std::vector<POINT>> GlyphPixels(const DialogSession& session, HWND button) {
  RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  session.Settle();  // RedrawWindow does not wait if the dialog's thread has begun to paint already
  std::map<COLORREF, std::vector<POINT>> pixels;
  const HDC canvas = GetDC(button);
  for (int y = -8; y < 8; ++y) {
    for (int x = -8; x < 8; ++x) {
      pixels[GetPixel(canvas, 12 + x, 12 + y)].push_back({x, y});
    }
  }
  ReleaseDC(button, canvas);
  return pixels;
}

// An arrow is heavier at its head.
std::string DirectionOf(const std::vector<POINT>& pixels) {
  POINT sum{};
  for (const POINT& pixel : pixels) {
    sum = {sum.x + pixel.x, sum.y + pixel.y};
  }
  if (std::abs(sum.x) > std::abs(sum.y)) {
    return sum.x > 0 ? "right" : "left";
  }
  return sum.y == 0 ? "nowhere" : (sum.y > 0 ? "down" : "up");
}

// Calls Configure as a host whose manifest asks for themed controls does.
int ConfigureThemed(const host::Plugin& plugin, HWND owner) {
  ACTCTXA manifest{};
  manifest.cbSize = sizeof(manifest);
  manifest.lpSource = THEMED_HOST_MANIFEST;
  const platform::Owned<HANDLE, ReleaseActCtx> context(CreateActCtxA(&manifest));
  ULONG_PTR cookie = 0;
  CHECK(ActivateActCtx(context.get(), &cookie));
  const int result = plugin.Configure(owner, nullptr);
  DeactivateActCtx(0, cookie);
  return result;
}

}  // namespace

TEST_CASE_FIXTURE(DialogBed, "the layout is exact, centred, and grows with the text") {
  std::optional<ImportPatch> denseScreen;
  SUBCASE("at 96 pixels per inch") {}
  SUBCASE("at 144 pixels per inch") {
    denseScreen.emplace(plugin.Module(), "GetDeviceCaps", DenseScreenCaps);
  }
  const DialogSession session = Configure();
  const HFONT font = FontOf(session.Window(CatList));
  const int textHeight = denseScreen ? TextHeightOf(font) : 13;
  const auto scaled = [&](Box box) {
    for (long& length : box) {
      length = MulDiv(length, textHeight, 13);
    }
    return box;
  };

  LOGFONTW description;
  GetObjectW(font, sizeof(description), &description);
  CHECK(platform::AsUtf16(description.lfFaceName) == std::u16string(u"Tahoma"));
  CHECK(description.lfHeight == (denseScreen ? -17 : -11));

  for (const auto& row : Table<Component, Box>{{CatList, {8, 8, 155, 306}},
                                               {SelList, {200, 8, 155, 306}},
                                               {AddBtn, {169, 8, 25, 25}},
                                               {DelBtn, {169, 39, 25, 25}},
                                               {UpBtn, {361, 8, 25, 25}},
                                               {DownBtn, {361, 39, 25, 25}},
                                               {OkBtn, {228, 327, 75, 25}},
                                               {CancelBtn, {309, 327, 75, 25}}}) {
    CHECK(BoxOf(session.Window(row.first)) == scaled(row.second));
    CHECK(FontOf(session.Window(row.first)) == font);
  }
  CHECK(SendMessageW(session.Window(SelList), LB_GETITEMHEIGHT, 0, 0) == textHeight);
  CHECK((GetWindowLongW(session.Window(CatList), GWL_STYLE) & WS_VSCROLL) != 0);

  RECT area;
  GetClientRect(session.Dialog(), &area);
  CHECK(Box{area.right, area.bottom} == scaled({392, 360}));
  GetWindowRect(session.Dialog(), &area);
  CHECK(std::abs(area.left + area.right - GetSystemMetrics(SM_CXSCREEN)) <= 1);
  CHECK(std::abs(area.top + area.bottom - GetSystemMetrics(SM_CYSCREEN)) <= 1);

  CHECK((GetWindowLongW(session.Dialog(), GWL_STYLE) & WS_OVERLAPPEDWINDOW) ==
        (WS_CAPTION | WS_SYSMENU));
  CHECK(CaptionOf(session.Dialog()) == std::u16string(u"MS Excel Import..."));
  CHECK(CaptionOf(session.Window(OkBtn)) == std::u16string(u"&OK"));
  CHECK(CaptionOf(session.Window(CancelBtn)) == std::u16string(u"&Cancel"));
}

TEST_CASE_FIXTURE(DialogBed, "the arrows are red on the button's face, and grey when disabled") {
  for (const bool themed : {false, true}) {
    const DialogSession session([&](HWND owner) {
      return themed ? ConfigureThemed(plugin, owner) : plugin.Configure(owner, nullptr);
    });
    for (const auto& row : Table<Component, std::string>{
             {AddBtn, "right"}, {DelBtn, "left"}, {UpBtn, "up"}, {DownBtn, "down"}}) {
      const HWND button = session.Window(row.first);
      auto normal = GlyphPixels(session, button);
      CHECK(DirectionOf(normal[RGB(255, 0, 0)]) == row.second);
      CHECK(normal[RGB(128, 128, 0)].empty());

      EnableWindow(button, FALSE);
      auto disabled = GlyphPixels(session, button);
      CHECK(disabled[RGB(255, 0, 0)].empty());
      CHECK(disabled[RGB(127, 127, 127)].size() == normal[RGB(0, 0, 0)].size());
    }
  }
}

TEST_SUITE_END();
