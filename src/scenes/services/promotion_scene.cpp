/*
 * Builds the cross-promotion scene and the template for one game's tile. In the scene,
 * crosspromotion handles closing and the outside links, with its addresses taken from the
 * configuration, while crosspromotion_games holds the banner, its buttons and the strip for the
 * tiles. Both components are added before the parts whose clicks are bound to them. A tile stands
 * by itself: its crosspromotion_avatar holds the picture, title and badges and opens the game's
 * link.
 */
#include "core/main.h"
#include "core/return_escape_event.h"
#include "core/sorting.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "scenes/core/parts.h"
#include "scenes/kit/kit.h"
#include "scenes/services/services_scenes.h"
#include "services/crosspromotion.h"
#include "services/crosspromotion_avatar.h"
#include "services/crosspromotion_games.h"

namespace game::scenes {
namespace {

using kit::Tone;

constexpr Vec2 kTileSize{180, 204};
// Five tiles of 180 take 900, so a part of the sixth shows at the edge and hints that the strip
// scrolls.
constexpr Vec2 kStripSize{946, 216};

void BuildShowcase(crosspromotion* scene, crosspromotion_games* list, Object* group) {
  Object* frame = kit::Panel(group, "panel", {0, 146}, {880, 410})->Owner();
  list->Banner = frame->AddChild("Banner", {0, 4})->SetSize({836, 358})->Add<Image>();
  list->BannerTitle = kit::Caption(frame, "", {-150, -134}, {480, 60}, 42);
  list->BannerTitle->Align = Text::Horizontal::Left;
  kit::Ribbon(frame, "ourgames", {0, 194});

  const auto action = [frame](const char* name, const char* term, Tone tone) {
    Button* button = kit::TextButton(frame, name, term, {262, -128}, tone, {280, 76});
    // The three buttons share one place, so they start hidden and just one is to be shown at a
    // time.
    button->Owner()->SetActive(false);
    return button;
  };
  Button* moreInfo = action("btMoreInfo", "moreinfo", Tone::Orange);
  Button* playFree = action("btPlayFree", "playfree", Tone::Green);
  Button* playNow = action("btPlayNow", "playnow", Tone::Green);
  // These two differ in caption and colour, but do the same.
  for (Button* button : {moreInfo, playFree}) button->OnClick.Add(list, &crosspromotion_games::PlayItFree);
  // The game in question is the one that is running.
  playNow->ClickSound.clear();
  // Playing it therefore means leaving this scene, so the click goes to the scene and not to the
  // list.
  playNow->OnClick.Add(scene, &crosspromotion::Close);
  list->btMoreInfo = moreInfo->Owner();
  list->btPlayFree = playFree->Owner();
  list->btPlayNow = playNow->Owner();

  // The list of tiles runs against the order of the strip.
  kit::IconButton(frame, "btPrevious", "icon_back", {-446, 0}, 76)->OnClick.Add(list, &crosspromotion_games::Right);
  kit::IconButton(frame, "btNext", "icon_next", {446, 0}, 76)->OnClick.Add(list, &crosspromotion_games::Left);
}

Object* BuildStrip(Object* group) {
  Object* strip = group->AddChild("Games", {0, -176})->SetSize(kStripSize);
  // The strip catches the pointer between the tiles too, so a drag can begin there.
  strip->Add<Graphic>()->BlocksPointer = true;
  strip->Add<RectMask>();
  // Anchor and pivot are both at the left, so the row starts at the strip's left edge and grows to
  // the right as it gets wider than the strip.
  Object* area = strip->AddChild("GamesArea")->SetAnchor(anchor::kLeft)->SetPivot(anchor::kLeft)->SetSize(kStripSize);
  area->Add<LayoutGroup>(LayoutGroup::kRow);
  auto* view = strip->Add<ScrollView>();
  view->Vertical = false;
  view->Content = area;
  return area;
}

// The scene plays these buttons' clicks. The links that are left close up in the middle.
void BuildLinks(crosspromotion* scene, Object* group) {
  const auto bind = [scene](Button* button, void (crosspromotion::*action)()) {
    button->ClickSound.clear();
    button->OnClick.Add(scene, action);
    return button->Owner();
  };
  // Three links of 240 with two gaps of 12 fill the 744 exactly.
  Object* row = group->AddChild("Links", {0, -332})->SetSize({744, 60});
  row->Add<LayoutGroup>(LayoutGroup::kRow, Vec2(12, 0));
  const auto link = [row](const char* name, const char* term) {
    return kit::TextButton(row, name, term, {0, 0}, Tone::Blue, {240, 60});
  };
  scene->btEmail = bind(link("btEmail", "writetous"), &crosspromotion::SendEmail);
  scene->btFacebook = bind(link("btFacebook", "followus"), &crosspromotion::Facebook);
  scene->btTwitter = bind(link("btTwitter", "news"), &crosspromotion::Twitter);
  // The close button lies outside the row, so it takes no part in the layout. Its object is not
  // kept.
  bind(kit::CloseButton(group, {422, 333}), &crosspromotion::Close);
}

}  // namespace

void BuildPromotionScene(Object* root) {
  Object* canvas = kit::ScreenCanvas(root, "CrossPromotion", sorting::kScenery);
  BuildCountryside(canvas);
  canvas->AddChild("Shade")->Stretch()->Add<Image>(Rgb(0x140c04, 0.4f));
  Object* group = canvas->AddChild("Group")->Stretch();

  // The configuration is read while the scene is built, so Main::main must exist by then.
  const GameConfig& config = Main::main->Config;
  auto* scene = canvas->Add<crosspromotion>();
  // The group holds the showcase, the strip and the links. The countryside and the shade lie
  // outside it, so changes to the group leave them alone.
  scene->CrossGroup = group->Add<CanvasGroup>();
  scene->Email = config.Email;
  scene->FacebookURL = config.SocialPage;
  scene->TwitterURL = config.NewsPage;
  scene->UpdateUrl = config.CrossPromotionUrl;
  canvas->Add<ReturnEscapeEvent>()->EscapeEvent.Add(scene, &crosspromotion::Close);

  auto* list = group->Add<crosspromotion_games>();
  BuildShowcase(scene, list, group);
  list->GamesArea = BuildStrip(group);
  BuildLinks(scene, group);
}

void BuildPromotionTile(Object* root) {
  auto* avatar = root->SetSize(kTileSize)->Add<crosspromotion_avatar>();
  // The button is 20 narrower than the tile. The strip's row sets no spacing, so this margin is
  // what keeps neighbours apart.
  Button* button = kit::BareButton(root, "btGame", {0, 0}, {160, 192});
  button->ClickSound.clear();
  button->OnClick.Add(avatar, &crosspromotion_avatar::OpenGameLink);

  Object* face = button->Face;
  // The frame reaches 16 past the paper on the left and right, so it shows around it when switched
  // on.
  avatar->Highlight = kit::Panel(face, "hole_frame", {0, 2}, {192, 222})->Owner()->SetActive(false);
  kit::Panel(face, "paper", {0, 0}, {160, 192});
  avatar->GameImage = kit::Picture(face, "icon_more_games", {0, 28}, {112, 112});
  avatar->LabelTitle = kit::Label(face, "", {0, -56}, {140, 50}, 19);

  // The word for new runs long in some languages, while a discount is a few figures.
  const auto badge = [face](const char* term, float x, float width) {
    return kit::Caption(kit::Panel(face, "badge", {x, 80}, {width, 36})->Owner(), term, {0, 1}, {width - 14, 26}, 17);
  };
  // The badge function returns the caption, whose parent is the panel, so NewGame switches the
  // whole badge. OffPorcentage keeps the text, as its figures have to be filled in. The badges
  // span -82 to 22 and 22 to 82, so they meet without overlapping.
  avatar->NewGame = badge("promotion_new", -30, 104)->Owner()->Parent();
  avatar->OffPorcentage = badge("", 52, 60);
}

}  // namespace game::scenes
