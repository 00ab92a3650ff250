// Picture files: BMP loading (8-bit and 24-bit, both row orders) and PNG frames written whole, only to a
// new name or over a plain file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "platform/image_files.h"
#include "platform/raster_internal.h"
#include "raster_fixtures.h"
#include "support/temp_dir.h"

using raster_fixtures::Canvas;
using raster_fixtures::FastPaths;
using raster_fixtures::Format;
using raster_fixtures::Quad;
using testing_support::TempDir;

namespace image_files_test {

using namespace gdi;

void Put16(std::string& out, uint16_t v) {
  out += char(v & 0xFF);
  out += char(v >> 8);
}
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char(v >> (8 * i) & 0xFF);
}

// A BMP file: 8 bits with a palette or 24 bits; rows given top-down, stored bottom-up unless topDown.
std::string BmpFile(int width, const std::vector<std::vector<uint32_t>>& rows, int bits,
                    const std::vector<RGBQUAD>& palette = {}, bool topDown = false) {
  const int height = int(rows.size());
  const int stride = (width * bits / 8 + 3) / 4 * 4;
  const uint32_t offset = 14 + 40 + uint32_t(palette.size()) * 4;
  const uint32_t size = offset + uint32_t(stride * height);
  std::string out = "BM";
  Put32(out, size);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, uint32_t(width));
  Put32(out, uint32_t(topDown ? -height : height));
  Put16(out, 1);
  Put16(out, uint16_t(bits));
  Put32(out, 0);
  Put32(out, uint32_t(stride * height));
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, uint32_t(palette.size()));
  Put32(out, 0);
  for (const RGBQUAD& q : palette) {
    out += char(q.rgbBlue);
    out += char(q.rgbGreen);
    out += char(q.rgbRed);
    out += char(0);
  }
  for (int i = 0; i < height; ++i) {
    const auto& row = rows[size_t(topDown ? i : height - 1 - i)];
    std::string line;
    for (uint32_t v : row) {
      if (bits == 8) {
        line += char(v);
      } else {
        line += char(v & 0xFF);
        line += char(v >> 8 & 0xFF);
        line += char(v >> 16 & 0xFF);
      }
    }
    line.resize(size_t(stride), '\0');
    out += line;
  }
  return out;
}

std::vector<uint32_t> Colours(HBITMAP bitmap) {
  std::vector<uint32_t> out;
  for (int32_t y = 0; y < bitmap->height(); ++y)
    for (int32_t x = 0; x < bitmap->width(); ++x) out.push_back(bitmap->PixelValue(x, y));
  return out;
}

HBITMAP Load(const std::filesystem::path& path) {
  return LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
}

TEST(ImageFiles, LoadsEightBitBmpAsAColourBitmapAndMapsItToAPalette) {
  TempDir dir;
  const std::vector<RGBQUAD> palette = {Quad(0, 200, 200), Quad(255, 0, 0), Quad(10, 20, 30)};
  dir.Write("sheet.bmp", BmpFile(3, {{1, 2, 0}, {2, 0, 1}}, 8, palette));
  HBITMAP loaded = Load(dir / "sheet.bmp");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->bitsPerPixel(), 32);
  EXPECT_FALSE(loaded->isDib());
  EXPECT_EQ(Colours(loaded), (std::vector<uint32_t>{0xFF0000, 0x0A141E, 0x00C8C8, 0x0A141E, 0x00C8C8, 0xFF0000}));

  // Doubled into an 8-bit picture of the game palette, each colour becomes its nearest entry.
  const RGBQUAD game[4] = {Quad(0, 0, 0), Quad(12, 20, 30), Quad(250, 0, 0), Quad(0, 200, 200)};
  Canvas doubled(Format::Dib8, 6, 4, game, 4);
  HDC loadDc = CreateCompatibleDC(nullptr);
  HGDIOBJ stock = SelectObject(loadDc, loaded);
  ASSERT_TRUE(StretchBlt(doubled.dc, 0, 0, 6, 4, loadDc, 0, 0, 3, 2, SRCCOPY));
  EXPECT_EQ(doubled.Values(), (std::vector<uint32_t>{2, 2, 1, 1, 3, 3, 2, 2, 1, 1, 3, 3,  //
                                                     1, 1, 3, 3, 2, 2, 1, 1, 3, 3, 2, 2}));
  SelectObject(loadDc, stock);
  DeleteDC(loadDc);
  EXPECT_TRUE(DeleteObject(loaded));
}

TEST(ImageFiles, EightBitFilesKeptAsIndicesDoubleToTheSamePixelsAsColourLoads) {
  TempDir dir;
  // The file's table repeats colours, and so does the game palette, whose first entry of a colour wins.
  const std::vector<RGBQUAD> palette = {Quad(0, 200, 200), Quad(255, 255, 255), Quad(10, 20, 30),
                                        Quad(255, 255, 255), Quad(250, 0, 0)};
  const std::vector<std::vector<uint32_t>> rows = {{1, 2, 0, 3, 4}, {3, 4, 4, 0, 1}, {2, 2, 1, 0, 3}};
  const RGBQUAD game[6] = {Quad(0, 0, 0), Quad(255, 255, 255), Quad(12, 20, 30),
                           Quad(0, 200, 200), Quad(255, 0, 0), Quad(255, 255, 255)};
  for (bool topDown : {false, true}) {
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    dir.Write("sheet.bmp", BmpFile(5, rows, 8, palette, topDown));
    HBITMAP colour = Load(dir / "sheet.bmp");
    HBITMAP indexed = LoadImage(nullptr, (dir / "sheet.bmp").c_str(), IMAGE_BITMAP, 0, 0,
                                LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(indexed, nullptr);
    EXPECT_EQ(indexed->bitsPerPixel(), 8);
    EXPECT_TRUE(indexed->isDib());
    EXPECT_EQ(indexed->colorCount, 5);
    for (int32_t y = 0; y < 3; ++y)
      for (int32_t x = 0; x < 5; ++x) {
        EXPECT_EQ(indexed->PixelValue(x, y), rows[size_t(y)][size_t(x)]);
        EXPECT_EQ(indexed->PixelColor(x, y), colour->PixelColor(x, y));
      }

    // Put in the game palette and doubled, the indices are those of doubling the colour load.
    Canvas fromColour(Format::Dib8, 10, 6, game, 6), fromIndices(Format::Dib8, 10, 6, game, 6);
    HDC colourDc = CreateCompatibleDC(nullptr), indexedDc = CreateCompatibleDC(nullptr);
    HGDIOBJ stock1 = SelectObject(colourDc, colour), stock2 = SelectObject(indexedDc, indexed);
    ASSERT_TRUE(MapToColorTable(indexedDc, game, 6));
    EXPECT_EQ(indexed->colorCount, 6);
    ASSERT_TRUE(StretchBlt(fromColour.dc, 0, 0, 10, 6, colourDc, 0, 0, 5, 3, SRCCOPY));
    ASSERT_TRUE(StretchBlt(fromIndices.dc, 0, 0, 10, 6, indexedDc, 0, 0, 5, 3, SRCCOPY));
    EXPECT_EQ(fromIndices.Values(), fromColour.Values());
    EXPECT_FALSE(MapToColorTable(colourDc, game, 6));  // a colour bitmap has no table to change
    SelectObject(colourDc, stock1);
    SelectObject(indexedDc, stock2);
    DeleteDC(colourDc);
    DeleteDC(indexedDc);
    DeleteObject(colour);
    DeleteObject(indexed);
  }
  // An index outside the file's table, and a file of other depth, load as before: in colour.
  dir.Write("outside.bmp", BmpFile(2, {{0, 7}}, 8, {Quad(1, 2, 3), Quad(4, 5, 6)}));
  dir.Write("deep.bmp", BmpFile(2, {{0x010203, 0x040506}}, 24));
  for (const char* name : {"outside.bmp", "deep.bmp"}) {
    HBITMAP loaded = LoadImage(nullptr, (dir / name).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    HBITMAP plain = Load(dir / name);
    ASSERT_EQ(loaded == nullptr, plain == nullptr) << name;
    if (loaded) {
      EXPECT_EQ(loaded->bitsPerPixel(), 32) << name;
      EXPECT_EQ(Colours(loaded), Colours(plain)) << name;
    }
    DeleteObject(loaded);
    DeleteObject(plain);
  }
}

TEST(ImageFiles, LoadsTwentyFourBitBmpInEitherRowOrder) {
  TempDir dir;
  const std::vector<std::vector<uint32_t>> rows = {{0x010203, 0x040506, 0x070809}, {0xFFFFFF, 0, 0x00C8C8}};
  for (bool topDown : {false, true}) {
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    dir.Write("picture.bmp", BmpFile(3, rows, 24, {}, topDown));
    HBITMAP loaded = Load(dir / "picture.bmp");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(Colours(loaded), (std::vector<uint32_t>{0x010203, 0x040506, 0x070809, 0xFFFFFF, 0, 0x00C8C8}));
    DeleteObject(loaded);
  }
}

// Plain 24-bit files are read straight from their bytes; the general reader must see the same pixels in
// every row length (each pads its rows differently), both row orders, and with a table before the pixels.
TEST(ImageFiles, TwentyFourBitFilesReadDirectlyAsTheGeneralReaderReadsThem) {
  TempDir dir;
  std::mt19937 random(5);
  for (int width : {1, 2, 3, 4, 5, 7})
    for (bool topDown : {false, true})
      for (bool table : {false, true}) {
        SCOPED_TRACE(std::to_string(width) + (topDown ? " top-down" : " bottom-up") + (table ? " with a table" : ""));
        std::vector<std::vector<uint32_t>> rows(3, std::vector<uint32_t>(size_t(width)));
        for (auto& row : rows)
          for (uint32_t& v : row) v = random() & 0xFFFFFF;
        dir.Write("picture.bmp", BmpFile(width, rows, 24, table ? std::vector<RGBQUAD>{Quad(1, 2, 3)} : std::vector<RGBQUAD>{}, topDown));
        HBITMAP direct = nullptr, general = nullptr;
        {
          FastPaths on(true);
          direct = Load(dir / "picture.bmp");
        }
        {
          FastPaths off(false);
          general = Load(dir / "picture.bmp");
        }
        ASSERT_NE(direct, nullptr);
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(direct->width(), general->width());
        EXPECT_EQ(direct->height(), general->height());
        EXPECT_EQ(Colours(direct), Colours(general));
        DeleteObject(direct);
        DeleteObject(general);
      }
}

TEST(ImageFiles, MissingOrBadPicturesGiveNull) {
  TempDir dir;
  const std::string good = BmpFile(2, {{0x010203, 0x040506}}, 24);
  dir.Write("garbage.bmp", "this is not a picture at all");
  dir.Write("truncated.bmp", good.substr(0, 30));
  dir.Write("good.bmp", good);
  // A header that declares a huge picture in a tiny file is refused before any memory is reserved.
  std::string huge = good;
  for (int i = 0; i < 4; ++i) huge[18 + i] = huge[22 + i] = char(i == 2 ? 0x01 : 0x00);  // 65536 × 65536
  dir.Write("huge.bmp", huge);
  EXPECT_EQ(Load(dir / "missing.bmp"), nullptr);
  EXPECT_EQ(Load(dir / "huge.bmp"), nullptr);
  EXPECT_EQ(Load(dir / "garbage.bmp"), nullptr);
  EXPECT_EQ(Load(dir / "truncated.bmp"), nullptr);
  EXPECT_EQ(LoadImage(nullptr, nullptr, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
  EXPECT_EQ(LoadImage(nullptr, (dir / "good.bmp").c_str(), IMAGE_BITMAP, 0, 0, 0), nullptr);
  EXPECT_EQ(LoadImage(nullptr, (dir / "good.bmp").c_str(), IMAGE_BITMAP, 4, 4, LR_LOADFROMFILE), nullptr);
  HBITMAP loaded = Load(dir / "good.bmp");
  EXPECT_NE(loaded, nullptr);
  DeleteObject(loaded);
}

TEST(ImageFiles, PngRoundTripOfColourAndIndexedPictures) {
  TempDir dir;
  Canvas colour(Format::Rgb32, 3, 2);
  colour.Set({0x000000, 0xFFFFFF, 0x123456, 0x00C8C8, 0xFF0000, 0x0000FF});
  const RGBQUAD table[3] = {Quad(1, 2, 3), Quad(200, 100, 50), Quad(255, 255, 255)};
  Canvas indexed(Format::Dib8, 2, 2, table, 3);
  indexed.Set({0, 1, 2, 1});
  for (Canvas* picture : {&colour, &indexed}) {
    const std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(plat::WritePng(*picture->bitmap, path));
    plat::RgbImage image;
    ASSERT_TRUE(plat::ReadPng(path, image));
    ASSERT_EQ(image.width, picture->bitmap->width());
    ASSERT_EQ(image.height, picture->bitmap->height());
    for (int32_t y = 0; y < image.height; ++y)
      for (int32_t x = 0; x < image.width; ++x)
        EXPECT_EQ(image.at(x, y), uint32_t(picture->bitmap->PixelColor(x, y) & 0xFF) << 16 |
                                      (picture->bitmap->PixelColor(x, y) & 0xFF00) |
                                      picture->bitmap->PixelColor(x, y) >> 16);
  }
  // The file was replaced whole each time and no temporary is left beside it.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);

  EXPECT_FALSE(plat::WritePng(*colour.bitmap, (dir / "no such folder" / "frame.png").string()));
  dir.Write("not.png", "not a png");
  plat::RgbImage image;
  EXPECT_FALSE(plat::ReadPng((dir / "not.png").string(), image));
  EXPECT_FALSE(plat::ReadPng((dir / "missing.png").string(), image));
}

// A frame is written to a new name or over a plain file only: a link (to a file or to nothing), a named
// pipe or a folder standing at the path stays as it was, and no temporary is left beside it.
TEST(ImageFiles, PngIsNeverWrittenOverWhatIsNotAPlainFile) {
  namespace fs = std::filesystem;
  TempDir dir;
  Canvas colour(Format::Rgb32, 2, 2);
  dir.Write("outside.txt", "keep");
  fs::create_directories(dir / "shots/folder.png");
  fs::create_symlink(dir / "outside.txt", dir / "shots/link.png");
  fs::create_symlink(dir / "nowhere.png", dir / "shots/dangling.png");
  ASSERT_EQ(mkfifo((dir / "shots/pipe.png").c_str(), 0644), 0);
  for (const char* name : {"folder.png", "link.png", "dangling.png", "pipe.png"})
    EXPECT_FALSE(plat::WritePng(*colour.bitmap, (dir / "shots" / name).string())) << name;
  EXPECT_EQ(dir.Read("outside.txt"), "keep");
  EXPECT_FALSE(fs::exists(dir / "nowhere.png"));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "shots/folder.png")));
  EXPECT_TRUE(fs::is_symlink(dir / "shots/link.png"));
  EXPECT_TRUE(fs::is_symlink(dir / "shots/dangling.png"));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "shots/pipe.png")));

  dir.Write("shots/old.png", "old");
  EXPECT_TRUE(plat::WritePng(*colour.bitmap, (dir / "shots/old.png").string()));
  EXPECT_TRUE(plat::WritePng(*colour.bitmap, (dir / "shots/new.png").string()));
  EXPECT_EQ(testing_support::FileNames(dir / "shots"), (std::set<std::string>{"folder.png", "link.png", "dangling.png", "pipe.png", "old.png", "new.png"}));
  plat::RgbImage image;
  EXPECT_TRUE(plat::ReadPng((dir / "shots/old.png").string(), image));
}

}  // namespace image_files_test
