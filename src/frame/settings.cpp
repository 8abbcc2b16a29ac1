#include "frame/settings.h"

PlayerSettings playerSettings;
