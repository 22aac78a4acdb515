#pragma once

/// Truncates towards 0. It is safe for any value from the server: beyond an int's range it stops at the limit.
int wholePart(double value);

/// A fraction as a truncated percentage. A sum such as 0.02 + 0.05, which a float holds just short of 0.07, gives 7.
int wholePercent(float fraction);
