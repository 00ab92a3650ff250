// The engine library's dynamic symbols and the order of its entry-point list.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "engine/entry_points.h"
#include "support/build_paths.h"

namespace {

const std::string kLibrary = testing_support::BuildDir().string() + "/Ostevran/libOstevran.so";

TEST(EngineExports, DynamicSymbolsAreExactlyTheEntryPoints) {
  // Lists only the defined dynamic symbols. Stderr is merged into the output, so a failing nm
  // shows its message in the assertion below.
  FILE* pipe = popen(("nm -D --defined-only '" + kLibrary + "' 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  // pclose returns nm's exit status, so any failure of nm or of the shell stops the test here.
  ASSERT_EQ(pclose(pipe), 0) << output;

  // Uses a multiset so that a symbol exported twice, or an entry-point name listed twice, fails
  // the comparison.
  std::multiset<std::string> exported;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string address, kind, name;
    fields >> address >> kind >> name;
    // On a line with only two fields, the symbol name is read into kind and name stays empty.
    if (name.empty()) name = kind;  // a symbol without an address
    exported.insert(name);
  }
  std::multiset<std::string> expected(ostevran::kEntryNames.begin(), ostevran::kEntryNames.end());
  EXPECT_EQ(exported, expected);
}

// Each family is a contiguous run at its fixed place (first position counted from 1).
TEST(EngineExports, EntryListKeepsItsFamiliesInPlace) {
  struct Family {
    size_t first;
    const char* name;
    size_t count;
  };
  const Family families[] = {
      {1, "Alpha2D", 5},       {6, "Alpha3D", 5},   {11, "Camera", 7},      {18, "Error", 12},    {30, "Format", 37},
      {67, "FormatConfig", 9}, {76, "FilePack", 7}, {83, "InputMouse", 19}, {102, "Input", 24},   {126, "Music", 15},
      {141, "OggVorbis", 11},  {152, "Char", 8},    {160, "Text2D", 8},     {168, "Text3D", 4},   {172, "Texture", 13},
      {185, "Vertex", 9},      {194, "Vertex2", 9}, {203, "LVertex", 9},    {212, "LVertex2", 9}, {221, "TLVertex", 9},
      {230, "PVertex", 9},     {239, "XFile", 11},  {250, "D3DX", 145}};
  // Each family must start where the one before it ended. The last family ends at 250 + 145 = 395,
  // so the list holds 394 names.
  size_t next = 1;
  for (const Family& f : families) {
    ASSERT_EQ(f.first, next) << f.name;
    std::string prefix = std::string("Ostevran") + f.name;
    for (size_t p = f.first; p < f.first + f.count; ++p)
      EXPECT_EQ(ostevran::kEntryNames[p - 1].substr(0, prefix.size()), prefix) << "position " << p;
    next = f.first + f.count;
  }
  EXPECT_EQ(next - 1, ostevran::kEntryNames.size());
  EXPECT_EQ(ostevran::kEntryNames.front(), "OstevranAlpha2DConstructor");
  // Index 17 is position 18, the first entry of the Error family.
  EXPECT_EQ(ostevran::kEntryNames[17], "OstevranErrorConstructor");
  EXPECT_EQ(ostevran::kEntryNames.back(), "OstevranD3DXVec4TransformArray");
  // The set drops duplicates, so equal sizes mean that no name appears twice.
  EXPECT_EQ(std::set<std::string_view>(ostevran::kEntryNames.begin(), ostevran::kEntryNames.end()).size(),
            ostevran::kEntryNames.size());
  EXPECT_EQ(ostevran::kCalledEntryCount, 48u);
}

}  // namespace
