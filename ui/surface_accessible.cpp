/*
 * Gives the play surface a screen-reader tree, a pane with one flat row of parts, and sends events
 * when that tree changes. Qt calls SurfaceFactory for a SurfaceView and gets a SurfaceAccessible,
 * which makes one PartAccessible for each entry of kParts. A part stores just the view and its
 * SurfacePart and works out its name, states and place afresh on each request. SurfaceAccessible
 * keeps the names and states last sent, and AnnounceChanges compares against them. The two
 * Announce functions reach it through Listened, so they do nothing while accessibility is
 * inactive.
 */
#include "ui/surface_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <array>

#include "surface/surface_parts.h"
#include "ui/surface_names.h"
#include "ui/surface_view.h"

namespace korvani {

namespace {

// The position in this array is the child index everywhere below: in child(), in IndexOf and in
// the events' setChild.
constexpr std::array<SurfacePart, kSurfaceParts> kParts = AllSurfaceParts();

// The states a part shows: a button the game state does not show is invisible; the cursor's
// part is focused while the surface has the keyboard; the chosen piece or hand kind is
// selected.
QAccessible::State PartState(const SurfaceView& view, const SurfacePart& part) {
  QAccessible::State state;
  const Game* game = view.game();
  // Until SetParts has given the view a game, a part reports no state flags at all.
  if (game == nullptr) return state;
  if (part.kind == SurfacePart::Kind::Button && !ButtonShown(*game, part.button)) {
    state.invisible = true;
    return state;
  }
  state.focusable = true;
  const KeyboardCursor* cursor = view.cursor();
  state.focused = cursor != nullptr && cursor->Shown() && cursor->At() == part && view.hasFocus();
  if (part.kind == SurfacePart::Kind::Cell) {
    state.selectable = true;
    // Phase 1 has to be tested as well as the square, so that a square left in ChosenMove does not
    // count as selected in another phase.
    state.selected = game->InPlay() && game->ClickPhase == 1 && game->ChosenMove.from == part.cell;
  }
  return state;
}

// One part of the surface: no object of its own, named and pressed through the view.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PartAccessible(SurfaceView& view, const SurfacePart& part) : view_(&view), part_(part) {}

  // The QPointer turns null when the view is destroyed, so an interface that outlives the view
  // reports itself invalid and its methods return empty answers.
  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return view_.isNull() ? nullptr : view_->window()->windowHandle();
  }
  QAccessibleInterface* parent() const override {
    return view_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QString text(QAccessible::Text which) const override {
    if (view_.isNull() || view_->game() == nullptr) return {};
    if (which == QAccessible::Name) return PartName(*view_->game(), part_);
    if (which == QAccessible::Description) return PartDescription(part_);
    return {};
  }
  void setText(QAccessible::Text /*which*/, const QString& /*text*/) override {}

  QRect rect() const override {
    if (view_.isNull()) return {};
    const Rect area = PartRect(part_);
    // PartRect is in surface pixels, which are also the view's own coordinates because the image
    // is drawn at (0, 0); screen readers expect screen coordinates.
    return QRect(view_->mapToGlobal(QPoint(area.left, area.top)), QSize(area.width, area.height));
  }
  QAccessible::Role role() const override {
    return part_.kind == SurfacePart::Kind::Cell ? QAccessible::Cell : QAccessible::Button;
  }
  QAccessible::State state() const override {
    return view_.isNull() ? QAccessible::State() : PartState(*view_, part_);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: the action interface is the second base, so its address differs from that
    // of `this`, and a void pointer cannot be adjusted afterwards.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // The press does what a click does, once the screen reader has its answer.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && !view_.isNull()) view_->PressPartLater(part_);
  }
  QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

 private:
  QPointer<SurfaceView> view_;
  SurfacePart part_;
};

// Image2 with its parts as children. The children are registered with Qt's cache, which owns
// them, and deleted with the surface's own interface.
class SurfaceAccessible : public QAccessibleWidget {
 public:
  explicit SurfaceAccessible(SurfaceView& view) : QAccessibleWidget(&view, QAccessible::Pane) {
    for (int i = 0; i < kSurfaceParts; ++i) {
      children_[i] = new PartAccessible(view, kParts[i]);
      // The id is kept because the cache deletes by id; a plain delete would leave a dangling
      // entry in it.
      ids_[i] = QAccessible::registerAccessibleInterface(children_[i]);
    }
  }
  ~SurfaceAccessible() override {
    for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return kSurfaceParts; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < kSurfaceParts ? children_[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < kSurfaceParts; ++i) {
      if (children_[i] == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (PartAccessible* part : children_) {
      // Four buttons are drawn in three slots, so hidden ones are skipped to let the shown button
      // be found. Both the point and rect() are in screen coordinates.
      if (!part->state().invisible && part->rect().contains(x, y)) return part;
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const KeyboardCursor* cursor = View().cursor();
    if (cursor == nullptr || !cursor->Shown()) return nullptr;
    return child(IndexOf(cursor->At()));
  }

  // Sends a change event for each part whose name or states differ from those last sent.
  void AnnounceChanges() {
    for (int i = 0; i < kSurfaceParts; ++i) {
      const QString name = children_[i]->text(QAccessible::Name);
      // The stored names start empty and the stored states clear, so the first call reports each
      // part that has a name or a flag set.
      if (name != names_[i]) {
        names_[i] = name;
        QAccessibleEvent changed(&View(), QAccessible::NameChanged);
        changed.setChild(i);
        QAccessible::updateAccessibility(&changed);
      }
      const QAccessible::State state = children_[i]->state();
      if (!(state == states_[i])) {
        // A set flag here means "changed", not "on". When the cursor moves from part 4 to part 5
        // of a focused surface, both get an event with `focused` set, and state() tells which of
        // them gained it.
        QAccessible::State flipped;
        flipped.invisible = state.invisible != states_[i].invisible;
        flipped.focused = state.focused != states_[i].focused;
        flipped.selected = state.selected != states_[i].selected;
        states_[i] = state;
        QAccessibleStateChangeEvent changed(&View(), flipped);
        changed.setChild(i);
        QAccessible::updateAccessibility(&changed);
      }
    }
  }

  static int IndexOf(const SurfacePart& part) {
    for (int i = 0; i < kSurfaceParts; ++i) {
      if (kParts[i] == part) return i;
    }
    // Both users accept -1: child() answers it with null, and an event with child -1 concerns the
    // surface itself.
    return -1;
  }

 private:
  // The cast holds because the constructor takes nothing but a SurfaceView.
  SurfaceView& View() const { return *static_cast<SurfaceView*>(widget()); }

  std::array<PartAccessible*, kSurfaceParts> children_{};
  std::array<QAccessible::Id, kSurfaceParts> ids_{};
  std::array<QString, kSurfaceParts> names_;
  std::array<QAccessible::State, kSurfaceParts> states_{};
};

QAccessibleInterface* SurfaceFactory(const QString& /*class_name*/, QObject* object) {
  // Qt offers every kind of object to a factory; null leaves the others to the remaining factories
  // or Qt's own.
  if (auto* view = dynamic_cast<SurfaceView*>(object)) return new SurfaceAccessible(*view);
  return nullptr;
}

// The surface's interface, when a screen reader is listening.
SurfaceAccessible* Listened(SurfaceView& view) {
  if (!QAccessible::isActive()) return nullptr;
  return dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(&view));
}

}  // namespace

void InstallSurfaceAccessibility() { QAccessible::installFactory(SurfaceFactory); }

void AnnounceSurfaceChanges(SurfaceView& view) {
  if (SurfaceAccessible* surface = Listened(view)) surface->AnnounceChanges();
}

void AnnounceCursor(SurfaceView& view) {
  SurfaceAccessible* surface = Listened(view);
  if (surface == nullptr) return;
  // Names and states go out before the focus event, so the stored states are up to date even when
  // the view lacks the keyboard and no focus event follows.
  surface->AnnounceChanges();
  if (!view.hasFocus()) return;
  QAccessibleEvent focus(&view, QAccessible::Focus);
  const KeyboardCursor* cursor = view.cursor();
  // With the cursor hidden no child is set, and the event puts the focus on the surface as a
  // whole.
  if (cursor != nullptr && cursor->Shown())
    focus.setChild(SurfaceAccessible::IndexOf(cursor->At()));
  QAccessible::updateAccessibility(&focus);
}

}  // namespace korvani
