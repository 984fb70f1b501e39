// The rows of the guide tables and the player's place in a guide.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"

namespace popcove {

// What a guide step does, by its `type`.
namespace StepType {
inline constexpr std::string_view Finger = "finger";
inline constexpr std::string_view FingerRound = "finger_round";
inline constexpr std::string_view Img = "Img";
inline constexpr std::string_view Dialog = "dialog";
inline constexpr std::string_view StartPanel = "startpanel";
inline constexpr std::string_view ClosePanel = "closepanel";
inline constexpr std::string_view ImgEnd = "ImgEnd";
inline constexpr std::string_view Cutscenes = "cutscenes";
}  // namespace StepType

// What starts a waiting step: the start of its scene, the main screen with the open level, the relic map with the
// pieces found.
namespace StepTrigger {
inline constexpr std::string_view SceneStart = "scenestart";
inline constexpr std::string_view Map = "map";
inline constexpr std::string_view Ancient = "ancient";
}  // namespace StepTrigger

// One step of a guide: a row of Json/ProcessDetail, or of the level and relic tutorial tables, which share its form.
struct ProcessDetail {
  int processDetailid = 0;
  int processid = 0;
  // Empty: any trigger runs the step. Absent: none does, and only the step before it can run it through `runnext`.
  std::optional<std::string> condition;
  int value = 0;
  std::string type;
  int valueInt = 0;      // a dialog block, or a level
  int valueInt2 = 0;     // how dark the dim is, 0 to 255
  std::string valueStr;  // a node's path, or a picture's template
  bool runnext = false;  // the next step follows at once, under the same dim
  std::string desc;      // "bottom" puts a hand step's tip in the lower bubble
  JSON_FIELDS(processDetailid, processid, condition, value, type, valueInt, valueInt2, valueStr, runnext, desc)

  // Whether this trigger runs the step.
  bool Matches(std::string_view trigger, int triggerValue) const;
  bool TipBelow() const { return desc == "bottom"; }
};

// A guide: the steps of one `processid`, in table order. A row of Json/Process.
struct Process {
  static constexpr int kRestartType = 1;  // begins again at its first step after every restart

  int processid = 0;
  std::string name;
  int type = 0;
  int sceneId = 0;  // the build index of the scene whose start is its "scenestart"
  std::string description;
  std::vector<ProcessDetail> listProcessDeatils;  // filled from the steps' table, not read from this one
  JSON_FIELDS(processid, name, type, sceneId, description)

  bool Restarts() const { return type == kRestartType; }
};

// How far the player has come: a process, and the index of its current step.
struct UserProcess {
  int processId = 1;
  int processDetailId = 0;
  JSON_FIELDS(processId, processDetailId)
};

}  // namespace popcove
