/*
 * Works out the back-to-front list of running drawables, with the alpha, clip and pointer setting
 * each inherits. ItemsInDrawOrder fits the canvases to the camera, then has one long-lived Sorter
 * walk the scene. The walk files drawables and nested groups as members of groups, and Flatten
 * afterwards writes them out depth first. While a HeldDrawOrder lives, the first list made is
 * answered again without another walk.
 */
#include "engine/draw/draw_order.h"

#include <tuple>

#include "engine/base/immortal.h"
#include "engine/draw/canvas.h"
#include "engine/scene/world.h"

namespace popcove {
namespace {

// Walks the tree into groups (the world, canvases, sorting groups), sorts each and flattens them. It keeps its
// buffers from one frame to the next.
class Sorter {
 public:
  const std::vector<DrawItem>& Run() {
    found_.clear();
    ordered_.clear();
    groupCount_ = 0;
    // The first group opened gets index 0, which is what kWorld stands for.
    OpenGroup(true);
    for (const Object* root : World::Get().Roots()) Visit(*root, {});
    Flatten(kWorld);
    return ordered_;
  }

 private:
  static constexpr int kWorld = 0;

  struct Member {
    SortingLayer layer;
    int order;
    float depth;
    int index;  // of an item or of a group
    bool isGroup;

    // Depth is compared the other way round, so the greater comes first: at equal layer and order,
    // depth 5 is drawn before depth 2.
    bool operator<(const Member& other) const {
      return std::tie(layer, order, other.depth) < std::tie(other.layer, other.order, depth);
    }
  };
  struct Group {
    bool sorts = false;
    std::vector<Member> members;
  };
  // What an object hands down. Visit takes it by value, so changes reach the object's children but
  // not its siblings.
  struct Context {
    int group = kWorld;
    float depth = 0;
    float alpha = 1;
    std::optional<Rect> clip;
    bool inCanvas = false;
    bool canvasTakesPointer = true;
    bool groupsTakePointer = true;
  };

  void Visit(const Object& object, Context context) {
    context.depth += object.LocalDepth();

    // Whatever the order they were added in, an object's canvas comes first and its drawables last.
    ForEachVisual(object, [&](Visual& visual) {
      if (visual.GetRole() == Visual::Role::Canvas) Enter(static_cast<Canvas&>(visual), context);
    });
    // Must follow Enter, which may reset the clip: a ClipRect on the canvas's own object would
    // otherwise be lost.
    ForEachVisual(object, [&](Visual& visual) { Apply(visual, context); });
    ForEachVisual(object, [&](Visual& visual) {
      if (visual.IsDrawable()) Add(static_cast<Drawable&>(visual), context);
    });

    for (int i = 0; i < object.ChildCount(); ++i) {
      if (object.Child(i).ActiveInHierarchy()) Visit(object.Child(i), context);
    }
  }

  static void ForEachVisual(const Object& object, auto visit) {
    for (const auto& component : object.Components()) {
      if (component->IsVisual() && component->IsRunning()) visit(static_cast<Visual&>(*component));
    }
  }

  void Enter(const Canvas& canvas, Context& context) {
    // Replaces the outer canvas's setting, whereas the setting of canvas groups accumulates in
    // Apply and holds across canvases.
    context.canvasTakesPointer = canvas.ReceivesPointer();
    if (context.inCanvas && !canvas.OverrideSorting()) return;
    // An overriding canvas competes in the world group, outside any canvas or sorting group around
    // it, but keeps the inherited alpha.
    if (context.inCanvas) context.group = kWorld;
    context.inCanvas = true;
    context.clip.reset();
    Nest(canvas, false, context);
  }

  void Apply(const Visual& visual, Context& context) {
    if (visual.GetRole() == Visual::Role::SortingGroup) {
      Nest(static_cast<const SortingGroup&>(visual), true, context);
    } else if (visual.GetRole() == Visual::Role::CanvasGroup) {
      const auto& group = static_cast<const CanvasGroup&>(visual);
      // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
      context.alpha *= group.Alpha();
      context.groupsTakePointer &= group.BlocksPointer();
    } else if (visual.GetRole() == Visual::Role::ClipRect) {
      Rect area = visual.Self().WorldRect();
      context.clip = context.clip ? context.clip->Intersection(area) : area;
    }
  }

  void Add(Drawable& drawable, const Context& context) {
    // The size before the push is the index the new item will have.
    Join(drawable, static_cast<int>(found_.size()), false, context);
    found_.push_back({&drawable, context.alpha, context.clip, context.canvasTakesPointer && context.groupsTakePointer});
  }

  void Nest(const Sorted& head, bool sorts, Context& context) {
    int group = OpenGroup(sorts);
    // Joins the outer group before the context switches, so the head's own layer, order and depth
    // place the whole branch there.
    Join(head, group, true, context);
    context.group = group;
  }

  void Join(const Sorted& sorted, int index, bool isGroup, const Context& context) {
    groups_[context.group].members.push_back({sorted.Layer(), sorted.Order(), context.depth, index, isGroup});
  }

  int OpenGroup(bool sorts) {
    // Groups are named by index because growing the vector can move them. Used ones are cleared,
    // which keeps the capacity of their member lists.
    if (groupCount_ == std::ssize(groups_)) groups_.emplace_back();
    groups_[groupCount_].sorts = sorts;
    groups_[groupCount_].members.clear();
    return groupCount_++;
  }

  void Flatten(int group) {
    // This reference stays good through the recursion, since no group is opened while flattening.
    std::vector<Member>& members = groups_[group].members;
    if (groups_[group].sorts && !std::is_sorted(members.begin(), members.end())) {
      // Stability keeps members with equal keys in tree order. Canvas groups skip sorting, so
      // theirs is tree order throughout.
      std::stable_sort(members.begin(), members.end());
    }
    for (const Member& member : members) {
      if (member.isGroup) {
        Flatten(member.index);
      } else {
        ordered_.push_back(found_[member.index]);
      }
    }
  }

  std::vector<DrawItem> found_;
  std::vector<DrawItem> ordered_;
  std::vector<Group> groups_;
  int groupCount_ = 0;
};

// The live holds, and the list sorted under them.
int holds = 0;
const std::vector<DrawItem>* heldItems = nullptr;

}  // namespace

HeldDrawOrder::HeldDrawOrder() { ++holds; }

HeldDrawOrder::~HeldDrawOrder() {
  // Holds may overlap; the list is let go only with the last of them.
  if (--holds == 0) heldItems = nullptr;
}

const std::vector<DrawItem>& ItemsInDrawOrder() {
  if (heldItems) return *heldItems;
  // Comes before the walk, which reads clip areas from world rectangles that fitting a canvas can
  // change.
  Canvas::FollowCamera();
  const std::vector<DrawItem>& items = Immortal<Sorter>().Run();
  // A hold sorts nothing by itself: the first request under it does, and later ones get that list.
  if (holds > 0) heldItems = &items;
  return items;
}

}  // namespace popcove
