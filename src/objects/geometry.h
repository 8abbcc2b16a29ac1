// Pure geometry helpers shared by motion, contact and the behaviours.
#pragma once

float Square(float v);
float Distance(float x1, float y1, float x2, float y2);
float AngleTo(float x1, float y1, float x2, float y2);
bool CirclesOverlap(int r1, int r2, float x1, float y1, float x2, float y2);
bool SegmentNearPoint(float px, float py, float r, float ax, float ay, float bx, float by);
float PointLineDistance(float px, float py, float ax, float ay, float bx, float by);
bool FanContact(int rOther, float x, float y, int rSelf, float headingDeg, float halfDeg, float ox,
                float oy);
float DirToDegrees(int dir);
int DegreesToDir(float deg);
int RandomSign();
