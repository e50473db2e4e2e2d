/*
 * Connects a component to its object, World and Routines. Name, tag and transform are read from
 * the owning object, changes of the enabled flag are passed to World, and routines are started
 * with this component as owner, so they can be stopped as a group.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace mm {

Component::~Component() {
    Routines::StopOwner(this);
}

Transform* Component::GetTransform() const {
    return _GameObject->GetTransform();
}

const std::string& Component::Name() const {
    return _GameObject->Name();
}

bool Component::CompareTag(std::string_view tag) const {
    return _GameObject->CompareTag(tag);
}

bool Component::IsActiveAndEnabled() const {
    return _IsEnabled && !_IsDestroyed && _GameObject && _GameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_IsEnabled == enabled) return;
    _IsEnabled = enabled;
    // Without an active object only the flag changes; GameObject hands the component to World when
    // it is attached to an active object or its object becomes active.
    if (!_GameObject || !_GameObject->ActiveInHierarchy()) return;
    if (enabled)
        World::Activate(this);
    else
        World::Deactivate(this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string tag) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("[Routine] cannot start a routine on inactive object \"{}\"",
                     _GameObject ? Name() : "?");
        return {};
    }
    return Routines::Run(std::move(routine), std::move(tag), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    Routines::Stop(handle);
}

void Component::StopAllRoutines() {
    Routines::StopOwner(this);
}

RoutineHandle Component::Invoke(std::function<void()> action, float seconds) {
    if (!IsActiveAndEnabled()) return {};
    return Routines::Delay(seconds, std::move(action), {}, this);
}

}  // namespace mm
