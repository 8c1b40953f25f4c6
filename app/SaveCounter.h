// The running number that the default save name carries. Counting on past
// the largest int would overflow: the number after it is 1.
#pragma once

#include <climits>

class SaveCounter {
public:
    SaveCounter(int value = 0) : value_(value) {}

    operator int() const { return value_; }

    SaveCounter& operator++()
    {
        value_ = value_ == INT_MAX ? 1 : value_ + 1;
        return *this;
    }

private:
    int value_;
};
