#pragma once

#include <memory>

#include "platform/paint/decal.h"
#include "platform/paint/paint_history.h"
#include "platform/paint/surface_map.h"
#include "platform/scene/mesh_view.h"

namespace brawnik {

class StampShape;

// Lets the MeshView of its object be painted on. While it is activated the view shows a working copy of its texture;
// afterwards it shows the texture that it was last given again. While it is not activated, it does nothing.
class Paintable : public Component {
 public:
  // The working copy has this many pixels a side, whatever it is a copy of.
  explicit Paintable(int size) : size_(size) {}

  void Activate();
  void Deactivate();

  // Takes the mesh as it is posed now. Stamps land only after this.
  void FitToPose();
  // Paints along the rotation's -z at a point of the surface in the world.
  void Stamp(const Decal& decal, Vec3 point, Quat rotation);
  // Makes a picture the unpainted state and shows it.
  void ClearTo(const Texture& picture);
  // Takes all paint off.
  void Clear();
  // Empty while it is not activated.
  Texture Copy() const { return session_ ? *session_->canvas : Texture{}; }

  void EndUndoStep();
  void ForgetUndoSteps();
  bool CanUndo() const { return session_ && session_->history.CanUndo(); }
  bool CanRedo() const { return session_ && session_->history.CanRedo(); }
  void Undo();
  void Redo();

 private:
  struct Session {
    Handle<MeshView> view;
    TextureRef given;
    Texture unpainted;
    std::shared_ptr<Texture> canvas;
    PaintHistory history;
    std::unique_ptr<SurfaceMap> surface;
    std::vector<std::uint64_t> known;         // by patch of the surface, what all of its pixels hold
    std::uint64_t knownVersion = 0;           // the canvas's, when that was so
    std::shared_ptr<const StampShape> shape;  // the last stamp's
  };

  void OnLateFrame() override;

  int size_;
  std::unique_ptr<Session> session_;
};

}  // namespace brawnik
