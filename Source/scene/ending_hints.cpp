#include "scene/ending_hints.h"

namespace scene {

std::string ChooseHintLine(const CScreenStage&, std::uint8_t, std::uint8_t, std::int32_t) { return {}; }

std::string ChooseClosingComment(const CScreenStage&) { return {}; }

}  // namespace scene
