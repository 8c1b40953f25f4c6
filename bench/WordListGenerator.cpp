/*
 * Writes a reproducible comma-separated word list: one xorshift generator, seeded by the caller,
 * picks every length and letter, so equal arguments give equal bytes. Rows gather in one string
 * that is written out each time it passes 1 MiB, and once more at the end.
 */
#include "WordListGenerator.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace Bench {

namespace {

class Random {
public:
    // The constant's high half is non-zero, so no 32-bit seed can make the state zero, where
    // xorshift would stay for good.
    explicit Random(unsigned seed) : state_(0x9E3779B97F4A7C15ull ^ seed) {}
    // A number in [low, high].
    unsigned between(unsigned low, unsigned high)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return low + static_cast<unsigned>(state_ % (high - low + 1));
    }

private:
    uint64_t state_;
};

void latinWord(std::string& out, Random& random)
{
    for (unsigned n = random.between(4, 10); n; --n)
        out += static_cast<char>('a' + random.between(0, 25));
}

// Letters U+0430 to U+044F, two bytes each in UTF-8.
void cyrillicWord(std::string& out, Random& random)
{
    for (unsigned n = random.between(3, 8); n; --n) {
        const unsigned cp = 0x430 + random.between(0, 31);
        // cp runs from 0x430 to 0x44F, so the lead byte is 0xD0 or 0xD1; for example, 0x430 gives
        // 0xD0 then 0xB0.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

bool writeWordList(const std::string& path, size_t rows, size_t columns, unsigned seed)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "wb"), fclose);
    if (!file)
        return false;
    Random random(seed);
    std::string chunk = "\xEF\xBB\xBF";
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < columns; ++c) {
            if (c)
                chunk += ',';
            // Column 1 is always Cyrillic, because the coin is drawn only from column 2 on; later
            // draws therefore depend on the column count too.
            if (c == 0 || (c > 1 && random.between(0, 1)))
                latinWord(chunk, random);
            else
                cyrillicWord(chunk, random);
        }
        chunk += '\n';
        if (chunk.size() > (1 << 20)) {
            if (fwrite(chunk.data(), 1, chunk.size(), file.get()) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    if (fwrite(chunk.data(), 1, chunk.size(), file.get()) != chunk.size())
        return false;
    // Releasing first stops the unique_ptr from closing the file again; fclose flushes the stdio
    // buffer, so its result also catches a late write failure.
    return fclose(file.release()) == 0;
}

} // namespace Bench
