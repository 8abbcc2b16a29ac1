// Signs: reading one opens its bubble above it; two of them bite.
#pragma once

// The messages of the two signs that hurt the reader the first time.
constexpr int BITING_SIGN = 4;
constexpr int BREAKING_SIGN = 6;

// The player touched a sign: open its message.
void ReadSign(int trigger, int messageNumber);
