#pragma once
// Declarations of the engine's scene and UI classes and of the game's common button, for the window and
// cell headers that name them only through references (`engine::Ref<engine::Text>`) and so need not
// include their headers.

namespace engine {
class AnimationState;
class Behaviour;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Dropdown;
class GameObject;
class Graphic;
class GridLayoutGroup;
class Image;
class InputField;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class Scene;
class ScrollRect;
class SkeletonGraphic;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
} // namespace engine

namespace Norvik {
class UIButtonOne;
} // namespace Norvik
