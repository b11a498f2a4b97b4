#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/board_editor.h"
#include "scenes/kit/kit.h"

// The pieces of the editor's screen, and the small controls that it needs to fit around a whole board.
namespace game::scenes::editor {

// What the panels take of the screen's edges.
inline constexpr float kTopBar = 58, kLeftColumn = 204, kRightColumn = 204, kBottomBar = 168;

Text* Words(Object* parent, std::string_view text, Vec2 at, Vec2 box, float fontSize = 16);
Text* LightWords(Object* parent, std::string_view text, Vec2 at, Vec2 box, float fontSize = 16);
Button* SmallButton(Object* parent, std::string name, std::string_view text, Vec2 at, Vec2 size, Action onClick,
                    kit::Tone tone = kit::Tone::Blue);
Button* RoundButton(Object* parent, std::string name, std::string_view icon, Vec2 at, float diameter, Action onClick);
// A tile that lights up while it is on.
Toggle* Tile(Object* parent, std::string name, Vec2 at, Vec2 size);
PictureChoice PictureTile(Object* parent, std::string name, std::string_view sprite, Vec2 at, float size);
// A number between the buttons "btLess" and "btMore", all below an object of that name. It returns the number.
Text* Stepper(Object* parent, std::string name, Vec2 at, float width, Action less, Action more, float height = 30);
// Where the `index`th thing lies in a grid that is filled row by row and centred on x = 0.
Vec2 GridPlace(int index, int columns, float pitch, float topY);
// A panel along one side of the screen, below the top bar. It returns the middle of the panel's top edge.
Object* SideColumn(Object* canvas, std::string name, Vec2 side, float width);

// Every colour of plain token, and every level item.
std::vector<const Sprite*> ColourSprites();
std::vector<const Sprite*> LevelItemSprites();

void BuildPalette(BoardEditor* editor, Object* canvas);
void BuildSettings(BoardEditor* editor, Object* canvas);
void BuildGoals(BoardEditor* editor, Object* canvas, Object* dialogs);
void BuildLogViewer(BoardEditor* editor, Object* dialogs);
void BuildLevelDialogs(BoardEditor* editor, Object* dialogs);
void RegisterLevelItemRow();
void RegisterOrderRow();
void RegisterLevelButtons();

}  // namespace game::scenes::editor
