// The data lint: checks the built data folder for what the game's loaders take on trust — rows that
// other tables name exist, colours and indices are in range, lines fit the readers, markers fill whole
// lines, lists use single hyphens, texts are GBK that the bitmap font pairs correctly, every text file
// ends its lines with CR LF, and every picture uses palette colours only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "content/data_folder.h"
#include "platform/encoding.h"
#include "platform/image_files.h"
#include "support/build_paths.h"

namespace lint {
namespace {

namespace fs = std::filesystem;

// Every text file the generator ships: the sources in data/ (converted), the palette and the loop
// files of the music. Files the game writes itself (key configuration, progress, saves, free-battle
// settings) have their own writers and are not checked here.
std::vector<std::string> TextFiles() {
  // The palette is named by hand. The other files come from walking the source data folder, whose
  // relative paths are used as paths in the built folder, and from the built Bgms folder.
  std::vector<std::string> files = {"Datas/palette.txt"};
  const fs::path sources = testing_support::SourceDir() / "data";
  for (const auto& entry : fs::recursive_directory_iterator(sources))
    if (entry.path().extension() == ".txt" && entry.path().filename() != "CMakeLists.txt")
      files.push_back(fs::relative(entry.path(), sources).generic_string());
  for (const auto& entry : fs::directory_iterator(DataPath("Bgms")))
    if (entry.path().extension() == ".txt") files.push_back("Bgms/" + entry.path().filename().string());
  // Directory order is unspecified, so sorting keeps the order of failures the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// A missing section is reported but yields no rows, so the remaining checks still run.
std::vector<std::string> FileSection(const std::string& file, const std::string& name) {
  auto rows = lint::Section(TextLines(file), name);
  EXPECT_TRUE(rows.has_value()) << file << ": section " << name << " missing";
  return rows.value_or(std::vector<std::string>{});
}

// The parsed tables, read once for all checks.
struct Tables {
  // Each table holds the Values of its section's lines, one vector of fields per row.
  std::vector<std::vector<std::string>> chara, neutral, family, style, familyTypes, partyJoin, directJoin, eventTalk,
      homeTalk, duel, duel2, process, extraProcess;
  std::map<std::string, std::vector<std::vector<std::string>>> colours;
  // For MAPCHANGE and SHOPEVENT, this holds each row's field count as text, not a value, so the
  // same map can carry it.
  std::map<std::string, std::vector<std::string>> oneColumn;
  size_t familyStatusRows = 0, serifuLines = 0;
  // Row counts are sheet heights divided by the row height (8, or 12 for town faces); a partial
  // row at the bottom does not count.
  int faceRows = 0, followerFaceRows = 0, townFaceRows = 0, townFaceHeight = 0;

  // Every file is parsed once; a missing section inside this constructor is reported under
  // whichever test first calls Data().
  Tables() {
    auto rows = [](const std::string& file, const std::string& name) {
      std::vector<std::vector<std::string>> out;
      for (const std::string& line : FileSection(file, name)) out.push_back(Values(line));
      return out;
    };
    chara = rows("Datas/storycharadata.txt", "CHARADATA");
    neutral = rows("Datas/storycharadata.txt", "NEUTRALCHARADATA");
    family = rows("Datas/familydata.txt", "FAMILYDATA");
    style = rows("Datas/comstyledata.txt", "COMSTYLEDATA");
    familyTypes = rows("Datas/eventdata.txt", "FAMILYTYPEDATA");
    partyJoin = rows("Datas/eventdata.txt", "PARTYJOINDATA");
    directJoin = rows("Datas/eventdata.txt", "PARTYDIRECTJOINDATA");
    eventTalk = rows("Datas/eventdata.txt", "EVENTTALKDATA");
    homeTalk = rows("Datas/eventdata.txt", "HOMETALKDATA");
    for (const char* name : {"PARTYLEAVEDATA", "PARTYCOMEBACKDATA", "SHOPCHANGE", "ITEMEVENT", "SPECIALEVENT"})
      for (const auto& row : rows("Datas/eventdata.txt", name)) oneColumn[name].push_back(row.empty() ? "" : row[0]);
    for (const char* name : {"MAPCHANGE", "SHOPEVENT"})
      for (const auto& row : rows("Datas/eventdata.txt", name)) oneColumn[name].push_back(std::to_string(row.size()));
    process = rows("Datas/scenario.txt", "PROCESS");
    extraProcess = rows("Datas/scenario.txt", "EXTRAPROCESS");
    duel = rows("Datas/duelcharadata.txt", "CHARADATA");
    duel2 = rows("Datas/duelcharadata2.txt", "CHARADATA");
    for (const char* name : {"CLOTHES", "SKIN", "LINE", "EYE"})
      colours[name] = rows("Datas/colordata.txt", std::string(name) + "COLORDATA");
    // The growth table's first line is a header and is not a row.
    familyStatusRows = TextLines("Datas/familystatus.txt").size() - 1;
    serifuLines = TextLines("Speech/serifu.txt").size();
    faceRows = PictureHeight("Graphics/face.bmp") / 8;
    followerFaceRows = PictureHeight("Graphics/followerface.bmp") / 8;
    townFaceRows = PictureHeight("Graphics/generalgirlface.bmp") / 12;
    townFaceHeight = PictureHeight("Graphics/generalgirlface.bmp");
  }
  static int PictureHeight(const std::string& file) {
    gdi::HBITMAP bitmap = gdi::LoadImage(nullptr, DataPath(file).c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
    // A missing picture gives height 0, so every range check against its rows fails instead of the
    // test crashing.
    const int height = bitmap ? bitmap->height() : 0;
    gdi::DeleteObject(bitmap);
    return height;
  }
  // at() throws for a table name that was never read.
  size_t ColourRows(const char* table) const { return colours.at(table).size(); }
};

const Tables& Data() {
  // The tables are built on the first call and shared by every test after it.
  static const Tables tables;
  return tables;
}

// The range is half-open: EXPECT_IN(x, 0L, 7L) accepts 0 to 6, and the message prints 6 as the
// last allowed value. The do/while makes the macro one statement after an if.
#define EXPECT_IN(value, low, high, what)                                                                        \
  do {                                                                                                             \
    EXPECT_TRUE((value) >= (low) && (value) < (high)) << what << " = " << (value) << ", expected " << (low) << ".." \
                                                      << ((high) - 1);                                             \
  } while (0)

void ExpectColourRows(const std::vector<std::string>& row, size_t first, const std::string& who) {
  const char* tables[4] = {"CLOTHES", "SKIN", "LINE", "EYE"};
  // Four consecutive fields from first name rows of the clothes, skin, line and eye tables, in
  // that order.
  for (size_t k = 0; k < 4; ++k)
    EXPECT_IN(Decimal(row[first + k]), 0L, long(Data().ColourRows(tables[k])), who << " " << tables[k] << " colour");
}

void ExpectBossMusic(long number, const std::string& who) {
  // A music number names both the sound and its loop file, for example Boss3.wav and Boss3.txt.
  const std::string name = "Bgms/Boss" + std::to_string(number);
  EXPECT_TRUE(ReadWav(name + ".wav").has_value()) << who << ": " << name << ".wav missing";
  EXPECT_TRUE(ReadBytes(name + ".txt").has_value()) << who << ": " << name << ".txt missing";
}

// A line code names a line of "Speech/serifu.txt" (line × 10 + speaker).
void ExpectLineCodes(const std::string& list, size_t speakers, const std::string& who) {
  for (const std::string& item : ListItems(list)) {
    const long code = Decimal(item);
    EXPECT_IN(code / 10, 0L, long(Data().serifuLines), who << " line");
    if (speakers > 0) EXPECT_IN(code % 10, 0L, long(speakers), who << " speaker");
  }
}

TEST(DataLint, TextFilesEndEveryLineWithCrLf) {
  for (const std::string& file : TextFiles()) {
    auto bytes = ReadBytes(file);
    ASSERT_TRUE(bytes) << file;
    // An empty file is rejected first, since the last-line check below reads its final two bytes.
    ASSERT_FALSE(bytes->empty()) << file;
    for (size_t i = 0; i < bytes->size(); ++i) {
      const bool bareLf = (*bytes)[i] == '\n' && (i == 0 || (*bytes)[i - 1] != '\r');
      const bool loneCr = (*bytes)[i] == '\r' && (i + 1 == bytes->size() || (*bytes)[i + 1] != '\n');
      EXPECT_FALSE(bareLf) << file << ": bare LF at byte " << i;
      EXPECT_FALSE(loneCr) << file << ": lone CR at byte " << i;
    }
    // This catches a last line with no line break at all, which the byte checks above cannot see.
    EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n") << file << ": last line without CR LF";
  }
}

TEST(DataLint, LinesFitTheReaders) {
  for (const std::string& file : TextFiles()) {
    // The growth tables and loop files are read with a 255-byte buffer, the rest with 512 bytes; the
    // dialogue stores keep the CR in the line.
    const bool shortLines = file == "Datas/personalstatus.txt" || file == "Datas/familystatus.txt" || file.rfind("Bgms/", 0) == 0;
    // The limits are one byte below the buffer sizes. A dialogue line of 510 bytes counts as 511
    // with its kept CR and just fits.
    const size_t limit = shortLines ? 254 : 511;
    const size_t extra = file.rfind("Speech/", 0) == 0 ? 1 : 0;
    for (const std::string& line : TextLines(file)) EXPECT_LE(line.size() + extra, limit) << file << ": " << line.substr(0, 40);
  }
}

TEST(DataLint, MarkersFillWholeLinesAndAreUnique) {
  // regex_search finds a marker anywhere in a line, so "#ABCSTART# x" matches and then fails the
  // whole-line comparison.
  const std::regex marker("#[A-Z0-9]+(START|END)#");
  for (const std::string& file : TextFiles()) {
    std::set<std::string> seen;
    for (const std::string& line : TextLines(file)) {
      std::smatch m;
      if (!std::regex_search(line, m, marker)) continue;
      EXPECT_EQ(m.str(), line) << file << ": marker with extra text";
      // Section uses the last copy of a repeated marker, so a repeat would silently change what is
      // read.
      EXPECT_TRUE(seen.insert(line).second) << file << ": marker repeated: " << line;
    }
  }
}

TEST(DataLint, EveryTextDecodesAsGbk) {
  for (const std::string& file : TextFiles()) {
    auto bytes = ReadBytes(file);
    ASSERT_TRUE(bytes);
    // The test counts any U+FFFD replacement character (EF BF BD) in the converted text as a byte
    // that is not GBK.
    EXPECT_EQ(enc::GbkToUtf8(*bytes).find("\xEF\xBF\xBD"), std::string::npos) << file << " has bytes that are not GBK";
  }
}

// Checks how the bitmap font pairs a player-visible text: every two-byte character starts at an even
// offset (no stray single ASCII byte shifts the pairing) and none equals a fixed key of the font,
// which would draw a kana or a sign in its place. The dialogue placeholders are replaced before
// drawing and are left out.
void ExpectFontPairing(std::string text, const std::string& who) {
  // The six-mark placeholders are removed before the five-mark ones; in the other order, a
  // six-mark run would leave one mark behind.
  for (const char* placeholder : {"○○○○○○", "△△△△△△", "○○○○○", "△△△△△", "□□□□□"}) {
    const std::string bytes = enc::Cp932(placeholder);
    for (size_t at; (at = text.find(bytes)) != std::string::npos;) text.erase(at, bytes.size());
  }
  const auto& keys = FontKeys();
  for (size_t i = 0; i < text.size();) {
    // Bytes below 0x80 are single characters, and each advances by one.
    if (uint8_t(text[i]) < 0x80) {
      ++i;
      continue;
    }
    // A lead byte at an odd offset means an odd number of single bytes came before it. "A"
    // followed by a two-byte character puts the lead byte at 1 and fails.
    EXPECT_EQ(i % 2, 0u) << who << ": a single ASCII byte shifts the character at byte " << i << " off its pair";
    const std::string pair = text.substr(i, 2);
    EXPECT_EQ(std::find(keys.begin(), keys.end(), pair), keys.end())
        << who << ": character " << enc::GbkToUtf8(pair) << " is drawn as a fixed glyph of the font";
    i += 2;
  }
  // This also catches a trailing single byte after the last pair.
  EXPECT_EQ(text.size() % 2, 0u) << who << ": odd length leaves a single byte";
}

TEST(DataLint, PlayerVisibleTextsPairWithTheBitmapFont) {
  const Tables& t = Data();
  for (const auto& row : t.chara) ExpectFontPairing(row[0], "character " + enc::GbkToUtf8(row[0]));
  for (const auto& row : t.neutral) ExpectFontPairing(row[0], "townsperson " + enc::GbkToUtf8(row[0]));
  for (const auto& row : t.style) ExpectFontPairing(row[0], "style " + enc::GbkToUtf8(row[0]));
  for (const auto& row : t.duel) ExpectFontPairing(row[0], "duel fighter " + enc::GbkToUtf8(row[0]));
  for (const auto& row : t.duel2) ExpectFontPairing(row[0], "duel fighter " + enc::GbkToUtf8(row[0]));
  for (const auto& row : t.family) {
    ExpectFontPairing(row[0], "family " + enc::GbkToUtf8(row[0]));
    // Field 10 is the family's hyphen list of member names; each name is drawn by itself.
    for (const std::string& name : ListItems(row[10])) ExpectFontPairing(name, "member " + enc::GbkToUtf8(name));
  }
  for (const char* store : {"quendaltei", "serifu", "eventserifu", "shopserifu"}) {
    const std::string file = std::string("Speech/") + store + ".txt";
    int k = 0;
    for (const std::string& line : TextLines(file)) {
      // Fields drops the label before the first comma, so fields[0] is the text.
      const auto fields = Fields(line);
      ASSERT_GE(fields.size(), 3u) << file << " line " << k << " needs label, text and mark";
      // "-" splits a text into two message lines; each is drawn by itself.
      size_t start = 0;
      // Pairing restarts after each hyphen: "ab-cd" checks "ab" and then "cd" from offset 0.
      for (size_t dash; (dash = fields[0].find('-', start)) != std::string::npos; start = dash + 1)
        ExpectFontPairing(fields[0].substr(start, dash - start), file + " line " + std::to_string(k));
      ExpectFontPairing(fields[0].substr(start), file + " line " + std::to_string(k));
      ++k;
    }
  }
}

TEST(DataLint, ListFieldsUseSingleHyphens) {
  const Tables& t = Data();
  // An ASSERT inside the lambda leaves only the lambda, so a short row stops checking its
  // remaining fields while the other rows go on.
  auto check = [](const std::vector<std::string>& row, std::initializer_list<size_t> fields, const std::string& who) {
    for (size_t f : fields) {
      ASSERT_LT(f, row.size()) << who << " has no field " << f;
      EXPECT_TRUE(WellFormedList(row[f])) << who << " field " << f << " '" << row[f] << "'";
    }
  };
  for (size_t r = 0; r < t.chara.size(); ++r) check(t.chara[r], {13, 14, 15}, "character " + std::to_string(r));
  for (size_t r = 0; r < t.family.size(); ++r) check(t.family[r], {9, 10}, "family " + std::to_string(r));
  for (size_t r = 0; r < t.familyTypes.size(); ++r) {
    // Family types list fields 0, 1 and 5 to 8, then every field from 9 except 11.
    check(t.familyTypes[r], {0, 1, 5, 6, 7, 8}, "family type " + std::to_string(r));
    for (size_t f = 9; f < t.familyTypes[r].size(); ++f)
      if (f != 11) check(t.familyTypes[r], {f}, "family type " + std::to_string(r));
  }
  for (size_t r = 0; r < t.partyJoin.size(); ++r) check(t.partyJoin[r], {0}, "party join " + std::to_string(r));
  for (size_t r = 0; r < t.eventTalk.size(); ++r) check(t.eventTalk[r], {2}, "event talk " + std::to_string(r));
  for (size_t r = 0; r < t.homeTalk.size(); ++r) check(t.homeTalk[r], {1}, "home talk " + std::to_string(r));
  for (size_t r = 0; r < t.process.size(); ++r) check(t.process[r], {0, 3, 4}, "scenario row " + std::to_string(r));
  for (size_t r = 0; r < t.extraProcess.size(); ++r) check(t.extraProcess[r], {1, 4, 5}, "extra scenario row " + std::to_string(r));
  for (size_t r = 0; r < t.duel.size(); ++r) check(t.duel[r], {13, 14}, "duel fighter " + std::to_string(r));
  for (size_t r = 0; r < t.duel2.size(); ++r) check(t.duel2[r], {18, 19}, "duel fighter (2) " + std::to_string(r));
}

TEST(DataLint, CharacterRowsNameExistingRows) {
  const Tables& t = Data();
  // Fewer than six rows stops the test, since the initial party's rows would be missing.
  ASSERT_GE(t.chara.size(), 6u) << "rows 0, 2, 4 and 5 are the initial party";
  EXPECT_GE(t.chara.size(), 45u) << "the ending's cast takes rows 1, 3 and 44";
  for (size_t r = 0; r < t.chara.size(); ++r) {
    const auto& row = t.chara[r];
    const std::string who = "character " + std::to_string(r);
    ASSERT_GE(row.size(), 16u) << who;
    EXPECT_IN(Decimal(row[1]), 0L, long(t.faceRows), who << " picture row");
    // Personal growth rows go up to 19, matching the 20 rows that FamilyAndStyleRowsAreComplete
    // requires in personalstatus.txt.
    EXPECT_IN(Decimal(row[3]), 0L, 20L, who << " personal growth row");
    EXPECT_IN(Decimal(row[4]), 0L, long(t.familyStatusRows), who << " family growth row");
    EXPECT_IN(Decimal(row[5]), 0L, long(t.style.size()), who << " style");
    EXPECT_IN(Decimal(row[6]), 0L, 7L, who << " timer class");
    ExpectColourRows(row, 8, who);
    ExpectBossMusic(Decimal(row[12]), who);
    for (const std::string& item : ListItems(row[13])) {
      const long move = Decimal(item);
      // A start move is a slot from 0 to 179, or 255.
      EXPECT_TRUE(move == 255 || (move >= 0 && move < 180)) << who << " start move " << move;
    }
    for (size_t f : {14u, 15u})
      for (const std::string& item : ListItems(row[f])) EXPECT_IN(Decimal(item), 0L, 40L, who << " ability");
  }
  // Stage play draws a townsperson's picture row below (doubled sheet height) / 24: no partial row.
  EXPECT_GT(t.townFaceHeight, 0);
  // A height of 120 passes (240 is 10 × 24), while 100 fails (200 leaves 8).
  EXPECT_EQ(2 * t.townFaceHeight % 24, 0) << "the townspeople's sheet height";
  ASSERT_GE(t.neutral.size(), 1u);
  for (size_t r = 0; r < t.neutral.size(); ++r) {
    const auto& row = t.neutral[r];
    const std::string who = "townsperson " + std::to_string(r);
    ASSERT_GE(row.size(), 7u) << who;
    const long type = Decimal(row[1]);
    EXPECT_IN(type, 0L, 2L, who << " figure type");
    // Figure type 0 takes its picture row from the townspeople's sheet; type 1 takes it from the
    // fighters' face sheet.
    EXPECT_IN(Decimal(row[2]), 0L, long(type == 0 ? t.townFaceRows : t.faceRows), who << " picture row");
    ExpectColourRows(row, 3, who);
  }
}

TEST(DataLint, FamilyAndStyleRowsAreComplete) {
  const Tables& t = Data();
  for (size_t r = 0; r < t.family.size(); ++r) {
    const auto& row = t.family[r];
    const std::string who = "family " + std::to_string(r);
    ASSERT_GE(row.size(), 11u) << who;
    // Fields 1 to 8 must fit a byte; fields 2 and 3 are then narrowed to the tables they index.
    for (size_t f = 1; f <= 8; ++f) EXPECT_IN(Decimal(row[f]), 0L, 256L, who << " byte " << f);
    EXPECT_IN(Decimal(row[2]), 0L, long(t.familyStatusRows), who << " family growth row");
    EXPECT_IN(Decimal(row[3]), 0L, long(t.style.size()), who << " style");
    ExpectColourRows(row, 5, who);
    // Person numbers 0–19 name the fighters and pick their picture and growth rows.
    EXPECT_EQ(ListItems(row[10]).size(), 20u) << who << " needs 20 fighter names";
    // The follower sheet must hold at least 20 rows of 8 pixels, one for each person number.
    EXPECT_GE(t.followerFaceRows, 20) << "the follower faces need a row per person number";
  }
  for (size_t s = 0; s < t.style.size(); ++s) {
    const auto& row = t.style[s];
    // 59 fields are a name plus 58 entries; mood blocks of 18 entries put the target rule at 5, 23
    // and 41.
    ASSERT_EQ(row.size(), 59u) << "style " << s << " needs a name and 58 entries";
    EXPECT_IN(Hexadecimal(row[3]), 0L, 8L, "style " << s << " personality");
    EXPECT_IN(Hexadecimal(row[4]), 0L, 3L, "style " << s << " trust");
    // The target rule: 0 nearest, 1 weakest, 2 same, 3 strongest, 4 different, 5 last attacker, 6 random.
    for (int mood : {0, 18, 36}) EXPECT_IN(Hexadecimal(row[size_t(5 + mood)]), 0L, 7L, "style " << s << " target rule");
  }
  for (const auto& [name, rows] : t.colours) {
    EXPECT_FALSE(rows.empty()) << name << " colours need row 0";
    for (const auto& row : rows) {
      ASSERT_EQ(row.size(), 3u) << name << " colour row";
      // Each colour row is three values from 0 to 255.
      for (const auto& v : row) EXPECT_IN(Decimal(v), 0L, 256L, name << " colour value");
    }
  }
  const auto personal = TextLines("Datas/personalstatus.txt");
  // The check expects 21 lines: one header and 20 rows.
  ASSERT_EQ(personal.size(), 21u) << "a header and 20 personality rows";
  for (size_t r = 1; r < personal.size(); ++r) {
    const auto values = Values(personal[r]);
    ASSERT_EQ(values.size(), 10u) << "personality row " << r - 1;
    for (const auto& v : values) EXPECT_IN(Decimal(v), 0L, 10L, "personal value");
  }
  const auto familyStatus = TextLines("Datas/familystatus.txt");
  for (size_t r = 1; r < familyStatus.size(); ++r) {
    const auto values = Values(familyStatus[r]);
    ASSERT_EQ(values.size(), 11u) << "family growth row " << r - 1 << " needs a name and 10 values";
    // values[0] is the row's name, so only the ten values after it are range-checked.
    for (size_t k = 1; k < values.size(); ++k) EXPECT_IN(Decimal(values[k]), 0L, 7L, "family value");
  }
}

TEST(DataLint, EventRowsNameExistingRows) {
  const Tables& t = Data();
  const long charas = long(t.chara.size());
  for (size_t r = 0; r < t.familyTypes.size(); ++r) {
    const auto& row = t.familyTypes[r];
    const std::string who = "family type " + std::to_string(r);
    // A family type has either 9 fields, or 15 fields when it asks second questions.
    ASSERT_TRUE(row.size() == 9 || row.size() == 15) << who << " has " << row.size() << " fields";
    const auto members = ListItems(row[0]);
    EXPECT_FALSE(members.empty()) << who;
    EXPECT_LE(members.size(), 4u) << who << ": the boss wave has the 4 points of a BOSSPOINT row";
    for (const auto& m : members) EXPECT_IN(Decimal(m), 0L, charas, who << " member");
    // Field 1 gives each member one role, so the two lists have the same length.
    EXPECT_EQ(ListItems(row[1]).size(), members.size()) << who << " needs one byte per member";
    const long familyRow = Decimal(row[2]);
    EXPECT_LT(familyRow, long(t.family.size())) << who << " family row";
    EXPECT_IN(Decimal(row[3]), 0L, 3L, who << " movement rule");
    for (size_t f = 5; f < row.size(); ++f)
      if (f != 11) ExpectLineCodes(row[f], members.size(), who);
    // Stage play knows three roles; the follow-up conversation reads the second question beside the
    // first, so a family that asks needs one second question per question.
    for (const auto& role : ListItems(row[1])) EXPECT_IN(Decimal(role), 0L, 3L, who << " member role");
    if (row.size() == 15) {
      // Field 12 holds the second questions, and field 9 the first ones.
      EXPECT_GE(ListItems(row[12]).size(), ListItems(row[9]).size()) << who << ": second questions";
    }
  }
  for (const auto& row : t.partyJoin)
    for (const auto& c : ListItems(row[0])) EXPECT_IN(Decimal(c), 0L, charas, "party join character");
  for (const auto& row : t.directJoin) {
    ASSERT_GE(row.size(), 2u);
    EXPECT_IN(Decimal(row[0]), 0L, charas, "direct join character");
    EXPECT_IN(Decimal(row[1]), 0L, long(t.serifuLines), "direct join line");
  }
  for (const auto& row : t.eventTalk) {
    ASSERT_GE(row.size(), 3u);
    EXPECT_IN(Decimal(row[0]), 0L, long(t.neutral.size()), "visitor");
    ExpectBossMusic(Decimal(row[1]), "visitor talk");
    // Visitor talk names no speakers, so only the line part of each code is checked.
    ExpectLineCodes(row[2], 0, "visitor talk");
  }
  for (const auto& row : t.homeTalk) {
    ASSERT_GE(row.size(), 2u);
    EXPECT_LT(Decimal(row[0]), charas) << "home talk character";
    // The home talk names lines of the story store by number, not by line code.
    for (const std::string& item : ListItems(row[1])) EXPECT_IN(Decimal(item), 0L, long(t.serifuLines), "home talk line");
  }
  for (const char* name : {"PARTYLEAVEDATA", "PARTYCOMEBACKDATA"})
    for (const auto& v : t.oneColumn.at(name)) EXPECT_IN(Decimal(v), 0L, charas, name);
  // Item events go below 500 and special events below 144.
  for (const auto& v : t.oneColumn.at("ITEMEVENT")) EXPECT_IN(Decimal(v), 0L, 500L, "item event");
  for (const auto& v : t.oneColumn.at("SPECIALEVENT")) EXPECT_IN(Decimal(v), 0L, 144L, "special event");
  for (const char* name : {"MAPCHANGE", "SHOPEVENT"})
    for (const auto& fields : t.oneColumn.at(name)) EXPECT_GE(Decimal(fields), 3L) << name << " rows need three values";
  for (const auto& row : t.duel) {
    // Duel rows use the same positions as story rows for picture, growth rows, style, colours and
    // music.
    ASSERT_GE(row.size(), 15u);
    EXPECT_IN(Decimal(row[1]), 0L, long(t.faceRows), "duel picture row");
    EXPECT_IN(Decimal(row[3]), 0L, 20L, "duel personal row");
    EXPECT_IN(Decimal(row[4]), 0L, long(t.familyStatusRows), "duel family row");
    EXPECT_IN(Decimal(row[5]), 0L, long(t.style.size()), "duel style");
    ExpectColourRows(row, 8, "duel fighter");
    ExpectBossMusic(Decimal(row[12]), "duel fighter");
  }
  for (const auto& row : t.duel2) {
    // The second duel table has its own layout: style at 12, colours from 13, music at 17 and
    // abilities at 19.
    ASSERT_GE(row.size(), 20u);
    EXPECT_IN(Decimal(row[1]), 0L, long(t.faceRows), "duel picture row");
    EXPECT_IN(Decimal(row[12]), 0L, long(t.style.size()), "duel style");
    ExpectColourRows(row, 13, "duel fighter");
    ExpectBossMusic(Decimal(row[17]), "duel fighter");
    for (const auto& item : ListItems(row[19])) EXPECT_IN(Decimal(item), 0L, 40L, "duel ability");
  }
}

TEST(DataLint, ScenarioParametersNameRowsOfTheirKind) {
  const Tables& t = Data();
  const size_t rows = t.process.size() + t.extraProcess.size();
  // Each scenario kind maps to the size of the table its parameter indexes. Kinds 8 to 11 index
  // the combined scenario rows, and -1 leaves the parameter unchecked.
  auto tableSize = [&](long kind) -> long {
    switch (kind) {
      case 0: case 7: return long(t.familyTypes.size());
      case 1: return long(t.partyJoin.size());
      case 2: return long(t.eventTalk.size());
      case 3: return long(t.directJoin.size());
      case 4: return long(t.homeTalk.size());
      case 6: return long(t.oneColumn.at("PARTYLEAVEDATA").size());
      case 8: case 9: case 10: case 11: return long(rows);
      case 12: return long(t.oneColumn.at("PARTYCOMEBACKDATA").size());
      case 14: return long(t.oneColumn.at("MAPCHANGE").size());
      case 15: return long(t.oneColumn.at("SHOPEVENT").size());
      case 17: return long(t.oneColumn.at("ITEMEVENT").size());
      case 18: return long(t.oneColumn.at("SPECIALEVENT").size());
      default: return -1;  // the parameter is not an index
    }
  };
  auto check = [&](const std::vector<std::string>& row, size_t kindField, const std::string& who) {
    // A row needs the kind, its parameter and two more fields after the kind.
    ASSERT_GE(row.size(), kindField + 4) << who;
    const long kind = Decimal(row[kindField]);
    EXPECT_IN(kind, 0L, 22L, who << " kind");
    const long size = tableSize(kind);
    if (size >= 0) EXPECT_IN(Decimal(row[kindField + 1]), 0L, size, who << " parameter of kind " << kind);
  };
  // The kind sits at field 1 in PROCESS rows and at field 2 in EXTRAPROCESS rows.
  for (size_t r = 0; r < t.process.size(); ++r) check(t.process[r], 1, "scenario row " + std::to_string(r));
  for (size_t r = 0; r < t.extraProcess.size(); ++r) check(t.extraProcess[r], 2, "extra scenario row " + std::to_string(r));
}

TEST(DataLint, FreeBattleSettingsStayInTheSetUpsRanges) {
  const auto settings = FileSection("Datas/duelsetting.txt", "SETTINGDATA");
  ASSERT_EQ(settings.size(), 1u);
  const auto values = Values(settings[0]);
  ASSERT_EQ(values.size(), 12u);
  const long highest[12] = {6, 4, 4, 2, 8, 1, 1, 1, 4, 4, 4, 1};
  // Adding 1 turns each inclusive maximum into EXPECT_IN's exclusive bound, so setting 1 allows 0
  // to 6.
  for (size_t k = 0; k < 12; ++k) EXPECT_IN(Decimal(values[k]), 0L, highest[k] + 1, "free-battle setting " << k + 1);
  const auto flags = FileSection("Datas/duelhandi.txt", "HANDIDATA");
  ASSERT_EQ(flags.size(), 1u);
  // The handicap section must be one line of 64 flags.
  EXPECT_EQ(Values(flags[0]).size(), 64u);
}

TEST(DataLint, DialogueStoresHoldTheLinesTheGameReads) {
  struct Need {
    const char* file;
    size_t lines;
  };
  // These are the minimum line counts per store; extra lines are allowed.
  for (const Need& need : {Need{"Speech/quendaltei.txt", 14}, Need{"Speech/serifu.txt", 36}, Need{"Speech/eventserifu.txt", 35},
                           Need{"Speech/shopserifu.txt", 140}})
    EXPECT_GE(TextLines(need.file).size(), need.lines) << need.file;
  // The loading screen puts the stage's name into line 0.
  EXPECT_NE(TextLines("Speech/quendaltei.txt")[0].find(enc::Cp932("△△△△△△")), std::string::npos);
}

// A yes/no question shows the answers as its balloon's second line, in place of whatever followed a
// line break ("-") in its text: every line asked as a question is one line.
TEST(DataLint, QuestionsAreOneLine) {
  struct Asked {
    const char* file;
    std::vector<long> lines;
  };
  std::vector<Asked> asked = {
      {"Speech/eventserifu.txt", {23}},                           // the ending's question
      {"Speech/shopserifu.txt", {8, 19, 21, 28, 35, 37, 132, 134}},  // the town's and the arena's questions
      {"Speech/serifu.txt", {}},                                  // the families' questions, below
  };
  // Fields 9 and 12 hold line codes, and dividing by ten gives the serifu line number.
  for (const auto& row : Data().familyTypes)
    for (size_t f : {size_t(9), size_t(12)})
      if (f < row.size())
        for (const std::string& code : ListItems(row[f])) asked[2].lines.push_back(Decimal(code) / 10);
  for (const Asked& a : asked) {
    const auto lines = TextLines(a.file);
    for (long n : a.lines) {
      // The index is checked before the line is read.
      ASSERT_LT(size_t(n), lines.size()) << a.file << " line " << n;
      const auto fields = Fields(lines[size_t(n)]);
      ASSERT_FALSE(fields.empty()) << a.file << " line " << n;
      EXPECT_EQ(fields[0].find('-'), std::string::npos) << a.file << " line " << n << " is asked as a question";
    }
  }
}

TEST(DataLint, PaletteRowsLeaveTheReservedColoursAlone) {
  const auto rows = FileSection("Datas/palette.txt", "PALETTEDATA");
  // More than 248 rows would reach the overwritten entries.
  ASSERT_LE(rows.size(), 248u) << "rows 248-255 are overwritten by the fixed entries";
  // std::array compares element by element, so RGB triples can be kept in a set.
  const std::set<std::array<long, 3>> reserved = {{250, 0, 250}, {250, 250, 250}, {4, 4, 4}, {250, 120, 100}, {200, 200, 200}, {0, 200, 200}};
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto values = Values(rows[k]);
    ASSERT_EQ(values.size(), 3u) << "palette row " << k;
    std::array<long, 3> rgb{};
    for (size_t c = 0; c < 3; ++c) {
      rgb[c] = Decimal(values[c]);
      EXPECT_IN(rgb[c], 0L, 256L, "palette row " << k);
    }
    EXPECT_EQ(reserved.count(rgb), 0u) << "palette row " << k << " repeats a reserved colour";
  }
}

// Every picture the game loads opens with the game's own loader and uses palette colours only.
TEST(DataLint, PicturesUseOnlyPaletteColours) {
  // These are the six reserved colours as 0xRRGGBB, plus black and white.
  std::set<uint32_t> allowed = {0xFA00FA, 0xFAFAFA, 0x040404, 0xFA7864, 0xC8C8C8, 0x00C8C8, 0x000000, 0xFFFFFF};
  for (const auto& row : FileSection("Datas/palette.txt", "PALETTEDATA")) {
    const auto v = Values(row);
    // Packing 250, 120, 100 gives 0xFA7864, the same layout as the reserved entries.
    allowed.insert(uint32_t(Decimal(v[0])) << 16 | uint32_t(Decimal(v[1])) << 8 | uint32_t(Decimal(v[2])));
  }
  std::vector<std::string> pictures;
  for (const char* folder : {"Graphics", "Stages"}) {
    const fs::path dir = DataPath(folder);
    // A missing folder is skipped, but the count check below still fails if too few pictures are
    // found.
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".bmp") pictures.push_back(std::string(folder) + "/" + entry.path().filename().string());
  }
  ASSERT_GE(pictures.size(), 16u);
  for (const std::string& file : pictures) {
    gdi::HBITMAP bitmap = gdi::LoadImage(nullptr, DataPath(file).c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
    ASSERT_NE(bitmap, nullptr) << file;
    size_t strays = 0;
    for (int32_t y = 0; y < bitmap->height(); ++y)
      for (int32_t x = 0; x < bitmap->width(); ++x)
        if (!allowed.count(bitmap->PixelValue(x, y) & 0xFFFFFF)) ++strays;
    EXPECT_EQ(strays, 0u) << file << " has pixels outside the palette";
    gdi::DeleteObject(bitmap);
  }
}

TEST(DataLint, SheetsHaveTheLayoutTheScreensRead) {
  struct Size {
    const char* file;
    int width, height;
  };
  for (const Size& s : {Size{"Graphics/string.bmp", 256, 40}, Size{"Graphics/damagepoint.bmp", 80, 8},
                        Size{"Graphics/map.bmp", 320, 200}, Size{"Graphics/naming.bmp", 320, 160},
                        Size{"Graphics/quendaltei.bmp", 117, 37}, Size{"Graphics/weapon.bmp", 160, 160},
                        Size{"Graphics/charaaction.bmp", 256, 1280}}) {
    gdi::HBITMAP bitmap = gdi::LoadImage(nullptr, DataPath(s.file).c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
    ASSERT_NE(bitmap, nullptr) << s.file;
    EXPECT_EQ(bitmap->width(), s.width) << s.file;
    EXPECT_EQ(bitmap->height(), s.height) << s.file;
    if (std::string(s.file) == "Graphics/string.bmp") {
      // The bottom-right 8×8 cell of the glyph sheet must be entirely 0x00C8C8.
      for (int y = 32; y < 40; ++y)
        for (int x = 248; x < 256; ++x) EXPECT_EQ(bitmap->PixelValue(x, y) & 0xFFFFFF, 0x00C8C8u) << "the blank glyph cell";
    }
    gdi::DeleteObject(bitmap);
  }
  // Mirrored heads are placed by the face sheet's width, also for the follower faces; fighters never
  // carry the marker colour on their faces.
  gdi::HBITMAP face = gdi::LoadImage(nullptr, DataPath("Graphics/face.bmp").c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
  gdi::HBITMAP follower = gdi::LoadImage(nullptr, DataPath("Graphics/followerface.bmp").c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
  // Both sheets must load before their widths and pixels are read.
  ASSERT_TRUE(face && follower);
  EXPECT_EQ(face->width(), follower->width());
  EXPECT_GE(face->width(), 74);
  for (gdi::HBITMAP sheet : {face, follower})
    for (int32_t y = 0; y < sheet->height(); ++y)
      for (int32_t x = 0; x < sheet->width(); ++x) ASSERT_NE(sheet->PixelValue(x, y) & 0xFFFFFF, 0xFA00FAu) << "marker colour on a face";
  gdi::DeleteObject(face);
  gdi::DeleteObject(follower);
}

TEST(DataLint, SoundsAreMonoPcmAndLoopPointsFallOnSamples) {
  const char* effects[] = {"punch", "kick", "hit1", "hit2", "hit3", "guard", "weapon01", "weapon02", "weapon03", "catch0",
                           "down0", "weapon04", "weapon05", "weapon06", "weapon07", "jump", "weapon08", "weapon09",
                           "weapon10", "weapon11", "weapon12", "water", "start", "select", "special00", "special01",
                           "hit4", "special02", "special03", "special04", "special05", "special06", "remove", "out",
                           "special07", "coin0", "coin1", "up", "transfer", "weapon13", "special08", "special09",
                           "special10", "hit5", "special11", "bet", "special12", "special13", "down1", "special14",
                           "special15", "special16", "special17", "special18", "special19", "hit6", "explosion",
                           "special20", "special21", "special22", "special23", "special24", "special25", "hit7", "gong",
                           "catch1", "hit8", "launcher", "trap0", "hit9", "count", "timeout", "special26", "weapon14",
                           "weapon15", "special27", "weapon16"};
  // The count guards against a name being lost from or added to the table.
  ASSERT_EQ(std::size(effects), 77u);
  std::vector<std::string> voices;
  for (const char* e : effects) voices.push_back(std::string("Sounds/") + e + ".wav");
  // Every line of the battle and story store has its voice: lines from 36 on are loaded when spoken.
  for (size_t k = 0; k < Data().serifuLines; ++k) voices.push_back("Sounds/serifu" + std::to_string(k) + ".wav");
  voices.push_back("Sounds/quentei0.wav");
  voices.push_back("Sounds/quentei1.wav");
  for (const std::string& file : voices) {
    auto wav = ReadWav(file);
    ASSERT_TRUE(wav) << file << " is missing or not PCM";
    EXPECT_EQ(wav->channels, 1) << file << ": 3-D sound plays mono sounds only";
    // A file with a data chunk but no samples is also rejected.
    EXPECT_GT(wav->dataBytes, 0u) << file;
  }
  // The title and menus start these two; every loop file belongs to a track beside it.
  EXPECT_TRUE(ReadBytes("Bgms/Menu.txt") && ReadBytes("Bgms/Opening.txt"));
  for (const auto& entry : fs::directory_iterator(DataPath("Bgms"))) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = "Bgms/" + entry.path().stem().string();
    auto wav = ReadWav(name + ".wav");
    ASSERT_TRUE(wav) << name;
    const auto lines = TextLines(name + ".txt");
    ASSERT_FALSE(lines.empty()) << name << ".txt";
    // The loop value times 2.205 gives a byte offset. With blockAlign 2, a value of 10 gives 22.05
    // and start 22, which passes, while a value of 5 gives 11.025 and the odd start 11, which
    // fails.
    const double product = double(Decimal(lines[0])) * 2.205;
    const long start = long(product);
    EXPECT_EQ(start % wav->blockAlign, 0) << name << ": the loop starts inside a sample";
    // Keeping the fraction away from zero stops float error from moving the truncated start by one
    // byte.
    EXPECT_GT(product - std::floor(product), 0.01) << name << ": the loop start must not depend on rounding";
    EXPECT_LT(size_t(start), wav->dataBytes) << name;
  }
}

// A character's name is saved as it stands between two commas of its save line: a comma, CR, LF or NUL
// in it would cut the line apart or be lost on reading.
TEST(DataLint, NamesFitASaveLine) {
  const Tables& t = Data();
  auto expectFits = [](const std::string& name, const std::string& who) {
    // The explicit length 4 puts the NUL into the set; the literal alone would stop before it.
    EXPECT_EQ(name.find_first_of(std::string(",\r\n\0", 4)), std::string::npos) << who << " " << enc::GbkToUtf8(name);
  };
  for (const auto* rows : {&t.chara, &t.neutral, &t.duel, &t.duel2})
    for (const auto& row : *rows) expectFits(row[0], "character");
  for (const auto& row : t.family)
    for (const std::string& name : ListItems(row[10])) expectFits(name, "family member");
}


// One free-battle fighter knows every special move (144 to 157, then 255 for all below), and each family
// of the special moves 0 to 34 and 100 to 107 is known by someone of the story cast.
TEST(DataLint, TheSpecialMovesAreKnownBySomeone) {
  const Tables& t = Data();
  std::vector<long> everyMove;
  for (long k = 144; k <= 157; ++k) everyMove.push_back(k);
  everyMove.push_back(255);
  bool allKnown = false;
  for (const auto& row : t.duel2) {
    ASSERT_GE(row.size(), 20u);
    std::vector<long> moves;
    for (const std::string& item : ListItems(row[18])) moves.push_back(Decimal(item));
    // The match is exact and ordered; once a row matches, allKnown stays true.
    allKnown = allKnown || moves == everyMove;
  }
  EXPECT_TRUE(allKnown);

  std::set<long> known;
  // Only the first eight story characters' start moves count, from field 13.
  for (size_t r = 0; r < 8 && r < t.chara.size(); ++r)
    for (const std::string& item : ListItems(t.chara[r][13])) known.insert(Decimal(item));
  const std::vector<std::vector<long>> families = {
      {0, 1, 2, 3, 8, 11, 15, 16, 18, 19, 20, 34},           // ground strikes
      {5, 6, 9, 25, 26, 27, 28, 29, 30, 31, 32, 33},         // airborne moves
      {4, 7, 10, 12, 13, 14, 17, 21, 22, 23, 24},            // carrying, aimed, held and effect moves
      {100, 101, 102, 103, 104, 105, 106, 107}};             // throws and swings
  for (size_t k = 0; k < families.size(); ++k) {
    bool any = false;
    // A family passes when any one of its moves is known.
    for (long move : families[k]) any = any || known.count(move);
    EXPECT_TRUE(any) << "family " << k;
  }
}
}  // namespace

// Every story stage plays its own music with its loop file, and a map change names a section the
// stages have, so an area variant is only ever registered for a place the party can reach.
TEST(DataLint, StoryStagesHaveMusicAndMapChangesNameTheirSections) {
  std::vector<long> areas;
  // Stages are counted until the first missing Stage<n>-0.txt, and areas until the first gap in
  // each stage.
  for (int s = 0; ReadBytes("Stages/Stage" + std::to_string(s) + "-0.txt"); ++s) {
    long a = 1;
    while (ReadBytes("Stages/Stage" + std::to_string(s) + "-" + std::to_string(a) + ".txt")) ++a;
    areas.push_back(a);
    const std::string music = "Bgms/Stage" + std::to_string(s);
    EXPECT_TRUE(ReadWav(music + ".wav").has_value()) << music << ".wav missing";
    EXPECT_TRUE(ReadBytes(music + ".txt").has_value()) << music << ".txt missing";
  }
  EXPECT_GE(areas.size(), 4u) << "the story has stages 0 to 3";
  // Every section's boss music (the third FIELDTYPE value) exists.
  for (size_t s = 0; s < areas.size(); ++s)
    for (long a = 0; a < areas[s]; ++a)
      for (const char* look : {"", "s"}) {
        const std::string file = "Stages/Stage" + std::to_string(s) + "-" + std::to_string(a) + look + ".txt";
        if (!ReadBytes(file)) continue;
        const auto field = Section(TextLines(file), "FIELDTYPE");
        ASSERT_TRUE(field && !field->empty()) << file;
        const auto values = Values(field->front());
        ASSERT_GE(values.size(), 3u) << file;
        // The third FIELDTYPE value is read in hexadecimal as the boss music number.
        ExpectBossMusic(Hexadecimal(values[2]), file);
      }
  // The travel map has ten nodes, and the families need places to stand apart from the party's.
  EXPECT_LE(areas.size(), 10u) << "the travel map has nodes for stages 0 to 9";
  long places = 0;
  for (long a : areas) places += a;
  // With 5 family types, the stages need at least 7 areas in all.
  EXPECT_GE(places, long(Data().familyTypes.size()) + 2) << "places for every family and the party";
  const auto rows = Section(TextLines("Datas/eventdata.txt"), "MAPCHANGE");
  ASSERT_TRUE(rows);
  for (const std::string& line : *rows) {
    const auto values = Values(line);
    ASSERT_GE(values.size(), 3u) << line;
    const long stage = Decimal(values[0]);
    EXPECT_IN(stage, 0L, long(areas.size()), "map change stage");
    // The area is checked only for a valid stage, since areas[stage] would otherwise read out of
    // range.
    if (stage >= 0 && size_t(stage) < areas.size()) EXPECT_IN(Decimal(values[1]), 0L, areas[size_t(stage)], "map change area");
    // The map change state must be 0, 1 or 2.
    EXPECT_IN(Decimal(values[2]), 0L, 3L, "map change state");
  }
}

}  // namespace lint
