// The per-type update dispatch (the type codes are in objects/object_type.h).
#pragma once

#include "objects/object_record.h"
#include "objects/object_type.h"

// The per-type update of object `index` (initialises it when its age is -1).
void UpdateObject(int index);
// The event-mode update of object `index` (scripted walks and poses).
void UpdateObjectInEvent(int index);
// The object pass of a play frame: every slot through the two updates above
// (the followed object after FollowCamera), then the reflect fields.
void UpdateAllObjects();

// true when no scripted walk runs, or when the walker has reached its target
// (which ends the walk: speed and velocity 0, walkAnimate 1).
bool WalkArrived(int object);
// Ends a scripted walk at once, as an arrival does.
void StopScriptedWalk(int object);
// Starts pose `code` on the object; its age restarts at 0 so the pose plays
// from its first frame (not for the boss nor an object not yet initialised).
void SetEmote(int object, int code);
