/*
 * Parses input-script text into ScriptEvents. ParseInputScript cuts the text into lines, drops
 * everything after '#', splits the rest on whitespace and hands each non-empty line to ParseLine.
 * ParseLine checks the word count and ranges for its verb and appends one event, or two for
 * "press". The first bad line stops parsing with its number and reason, leaving `events`
 * untouched. Otherwise the events are stably sorted by frame, so events of one frame keep their
 * written order.
 */
#include "platform/headless/input_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/keymap.h"
#include "platform/problem_log.h"

namespace plat {
namespace {

template <typename T>
bool Number(const std::string& word, T& out) {
  if (word.empty()) return false;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  // Requiring from_chars to consume the whole word makes "12x" fail, and a value outside T's range
  // fails through result_out_of_range.
  return error == std::errc() && end == word.data() + word.size();
}

bool ParseLine(const std::vector<std::string>& w, std::vector<ScriptEvent>& out, std::string& why) {
  ScriptEvent e;
  // The comma expression sets why and returns false in one statement, a pattern used throughout.
  if (w.size() < 2 || !Number(w[0], e.frame)) return why = "expected a frame number and an event", false;
  const std::string& verb = w[1];
  auto need = [&](size_t n) {
    // need leaves a word-count message in why; the checks below report that message when it is
    // set, and their own range message only when it is empty.
    if (w.size() != n) why = "wrong number of words for " + Quoted(verb);
    return w.size() == n;
  };
  if (verb == "down" || verb == "up" || verb == "press") {
    if (!need(3)) return false;
    e.key = DikFromName(w[2]);
    if (e.key < 0) return why = "unknown key " + Quoted(w[2]), false;
    e.kind = verb == "up" ? ScriptEvent::Kind::KeyUp : ScriptEvent::Kind::KeyDown;
    out.push_back(e);
    if (verb == "press") {
      e.kind = ScriptEvent::Kind::KeyUp;
      // "10 press Z" thus gives KeyDown at frame 10 and KeyUp at frame 11.
      e.frame += 1;
      out.push_back(e);
    }
    return true;
  }
  if (verb == "joy") {
    // The size check comes first so that w[2] through w[4] exist before they are read.
    if (w.size() < 5 || !Number(w[2], e.joystick) || e.joystick < 0 || e.joystick > 15)
      return why = "expected 'joy J axis A VALUE' or 'joy J button B down|up' with J 0..15", false;
    if (w[3] == "axis") {
      if (!need(6) || !Number(w[4], e.control) || !Number(w[5], e.value) || e.control < 0 || e.control > 7 ||
          e.value < -1000 || e.value > 1000)
        return why = why.empty() ? "axis 0..7 and value -1000..1000 expected" : why, false;
      e.kind = ScriptEvent::Kind::JoyAxis;
    } else if (w[3] == "button") {
      if (!need(6) || !Number(w[4], e.control) || e.control < 0 || e.control > 127 ||
          (w[5] != "down" && w[5] != "up"))
        return why = why.empty() ? "button 0..127 and down|up expected" : why, false;
      e.kind = w[5] == "down" ? ScriptEvent::Kind::JoyButtonDown : ScriptEvent::Kind::JoyButtonUp;
    } else {
      return why = "expected 'axis' or 'button'", false;
    }
    out.push_back(e);
    return true;
  }
  if (verb == "focus") {
    if (!need(3) || (w[2] != "on" && w[2] != "off")) return why = why.empty() ? "expected on|off" : why, false;
    e.kind = w[2] == "on" ? ScriptEvent::Kind::FocusOn : ScriptEvent::Kind::FocusOff;
  } else if (verb == "command") {
    if (!need(3) || !Number(w[2], e.value)) return why = why.empty() ? "expected a command number" : why, false;
    e.kind = ScriptEvent::Kind::Command;
  } else if (verb == "close") {
    // When the count is wrong, need has already filled in why.
    if (!need(2)) return false;
    e.kind = ScriptEvent::Kind::Close;
  } else if (verb == "quit") {
    if (!need(2)) return false;
    e.kind = ScriptEvent::Kind::Quit;
  } else {
    return why = "unknown event " + Quoted(verb), false;
  }
  out.push_back(e);
  return true;
}

}  // namespace

bool ParseInputScript(std::string_view text, std::vector<ScriptEvent>& events, std::string& error) {
  std::vector<ScriptEvent> parsed;
  size_t lineNumber = 0;
  size_t start = 0;
  // Using <= reads a last line that has no trailing newline; text ending in '\n', or empty text,
  // yields a final empty line that is skipped.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    std::string why;
    if (!ParseLine(w, parsed, why)) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      return false;
    }
  }
  // A stable sort keeps the written order of events that share a frame, such as a key's down and
  // up.
  std::stable_sort(parsed.begin(), parsed.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  events = std::move(parsed);
  return true;
}

}  // namespace plat
