/*
 * Declares the stage's classes and shared pointers to them, so that a header can name them without
 * including their definitions. Code that uses a member still needs the full header.
 */
#pragma once

#include <memory>

namespace slots::stage {

class Button;
class Canvas;
class Group;
class Image;
class ImageSheet;
class Line;
class Node;
class Rect;
class SceneManager;
class Scope;
class Sprite;
class Stage;
class Text;
class TextField;

using ButtonPtr = std::shared_ptr<Button>;
using GroupPtr = std::shared_ptr<Group>;
using ImagePtr = std::shared_ptr<Image>;
using LinePtr = std::shared_ptr<Line>;
using NodePtr = std::shared_ptr<Node>;
using RectPtr = std::shared_ptr<Rect>;
using SpritePtr = std::shared_ptr<Sprite>;
using TextFieldPtr = std::shared_ptr<TextField>;
using TextPtr = std::shared_ptr<Text>;

}  // namespace slots::stage
