/*
 * Works out what a frame draws and in which order. CollectDrawSteps lets the stage walk the active
 * scene tree again if the scene's revision has changed, sorts cameras and drawables, then writes
 * one run of steps per camera and a last one for the overlay. Each run opens with a step without a
 * target. The stage holds plain pointers between calls, so it depends on the revision to tell it
 * when they are out of date.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Base/RunState.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"

#include <tuple>

namespace Veltra {
namespace {

/// The enabled components of one kind. It is sorted for each draw, so sorting must not allocate: the place in the
/// hierarchy is part of the key, where a stable sort would need a buffer.
template <class T>
class Ranking {
public:
    struct Entry {
        T* Value;
        // Counts up as components are offered, so it gives the order of the walk through the
        // hierarchy.
        size_t Place;
    };

    void Clear() { _entries.clear(); }

    void Offer(Component& component)
    {
        if (T* value = dynamic_cast<T*>(&component))
            _entries.push_back({value, _entries.size()});
    }

    template <class Key>
    void SortBy(Key key)
    {
        // Places are unique, so no two keys tie and the result does not depend on the order left
        // by the last sort: of two equal drawables at places 3 and 7, 3 comes first.
        std::ranges::sort(_entries, {}, [&](const Entry& entry) { return std::tuple(key(*entry.Value), entry.Place); });
    }

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

struct Stage {
    Ranking<Camera> Cameras;
    Ranking<Drawable> Drawables;
    // The largest value stands for nothing gathered yet.
    uint64_t SceneRevision = ~uint64_t{0};

    void Update()
    {
        if (std::exchange(SceneRevision, Scene::Revision()) != Scene::Revision()) {
            Cameras.Clear();
            Drawables.Clear();
            gather(Scene::RootsInPlace());
        }
        // Sorted on each call, even when the lists were kept, because the keys are read from the
        // components anew.
        Cameras.SortBy([](const Camera& camera) { return camera.Depth(); });
        Drawables.SortBy([](const Drawable& drawable) {
            return std::tuple(SortingLayer::ValueOf(drawable.SortingLayerName()), drawable.SortingOrder());
        });
    }

    void AppendView(const Camera* camera, std::vector<DrawStep>& steps) const
    {
        steps.push_back({camera, nullptr});
        for (const auto& drawable : Drawables.Entries())
            if (drawable.Value->IsDrawnBy(camera))
                steps.push_back({camera, drawable.Value});
    }

private:
    void gather(std::span<const std::shared_ptr<SceneObject>> objects)
    {
        for (const auto& object : objects) {
            // Skipping an inactive object skips its whole subtree.
            if (!object->IsActive())
                continue;
            for (const auto& component : object->ComponentsInPlace()) {
                if (component->IsActiveAndEnabled()) {
                    Cameras.Offer(*component);
                    Drawables.Offer(*component);
                }
            }
            // Children follow their parent's own components, so at equal keys they are drawn over
            // it.
            gather(object->ChildrenInPlace());
        }
    }
};

RunState<Stage> stage;

} // namespace

VELTRA_REGISTER(Drawable)

void CollectDrawSteps(std::vector<DrawStep>& steps)
{
    stage->Update();
    steps.clear();
    for (const auto& camera : stage->Cameras.Entries())
        stage->AppendView(camera.Value, steps);
    // The overlay comes last and so lies on top of all cameras.
    stage->AppendView(nullptr, steps);
}

} // namespace Veltra
