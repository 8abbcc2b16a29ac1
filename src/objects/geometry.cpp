#include "objects/geometry.h"

// Stubs until the geometry helpers land.
float Square(float v) { return v * v; }
float Distance(float, float, float, float) { return 0.0f; }
float AngleTo(float, float, float, float) { return 0.0f; }
bool CirclesOverlap(int, int, float, float, float, float) { return false; }
bool SegmentNearPoint(float, float, float, float, float, float, float) { return false; }
float PointLineDistance(float, float, float, float, float, float) { return 0.0f; }
bool FanContact(int, float, float, int, float, float, float, float) { return false; }
float DirToDegrees(int) { return -90.0f; }
int DegreesToDir(float) { return -1; }
int RandomSign() { return 1; }
