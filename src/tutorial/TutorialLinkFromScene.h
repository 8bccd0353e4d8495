#pragma once
// The scene's link for tutorial steps: one component per scene, carried by the scene's root and handed to
// the tutorial manager once the scene has shown itself. It holds no references yet; the tutorial
// sequences add the ones they reach. It ends with its scene.
#include "engine/core/Component.h"

namespace Norvik {

class TutorialLinkFromScene : public engine::Behaviour {};

} // namespace Norvik
