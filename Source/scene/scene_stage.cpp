// The scenes' own small stages: the stage file, the listener in its middle, both pictures doubled with
// the object layer's mask, the background object and the scenery of the object table.
#include "chara/background/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "stage/stage.h"
#include "story/stage_start.h"

void CScreenStage::LoadSceneStage(int32_t stageNo, int32_t areaNo, bool reload) {
  delete stage;
  stage = new Stage(stageNo, areaNo, false, false);
  story::PlaceListener(stage->mapRows);
  if (reload) {
    for (Chara* chara : charas) delete chara;
    charas.clear();
  }
  story::LoadStagePictures(*this, stageNo, areaNo, false);
  if (!reload || !background) {
    story::CreateBackground(*this);
    background->status->x = 0;
  } else {
    background->SetGraphic(stageDC, pictureInfo[1]);
    background->status->layerKind = stage->aniType;
    background->animCount = 0;
  }
  story::CreateSceneryObjects(*this);
}
