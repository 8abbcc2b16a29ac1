// Pure geometry helpers shared by motion, contact and the behaviours.
// World coordinates: float pixels, x to the right, y downward.
#pragma once

constexpr float PI_F = 3.14159265358979f;

float Square(float v);
float Distance(float x1, float y1, float x2, float y2);
// atan2(y2 - y1, x2 - x1), radians.
float AngleTo(float x1, float y1, float x2, float y2);
// (r1 + r2)^2 > squared centre distance, strictly.
bool CirclesOverlap(int r1, int r2, float x1, float y1, float x2, float y2);
// Whether p lies within r of the segment a-b (ends included). A segment of
// zero length counts as its one point.
bool SegmentNearPoint(float px, float py, float r, float ax, float ay, float bx, float by);
// Distance from p to the line through a and b (to a itself when a == b).
float PointLineDistance(float px, float py, float ax, float ay, float bx, float by);
// A fan of radius rSelf at (x, y) opening toward headingDeg (backward degree
// convention) by halfDeg either side, against a circle of radius rOther at (ox, oy).
bool FanContact(int rOther, float x, float y, int rSelf, float headingDeg, float halfDeg, float ox,
                float oy);
// The backward angle of a facing code: (-cos, -sin) of it points the way it faces.
float DirToDegrees(int dir);
// The facing code of a backward angle, by 45-degree sectors; -1 outside -180..180.
int DegreesToDir(float deg);
// -1 or +1.
int RandomSign();
