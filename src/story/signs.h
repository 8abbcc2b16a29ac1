// Signs: reading one opens its bubble above it; two of them bite.
#pragma once

// The player touched a sign: open its message.
void ReadSign(int trigger, int messageNumber);
