/*
 * Turns integers, doubles and length-prefixed texts into a little-endian byte image and back, and
 * walks the block structure of project files. ByteWriter appends to one string, so a writer can
 * reserve a size field, write a payload and patch the size once the payload length is known.
 * BinaryReader holds the loaded data with a position and a single read limit, and each read checks
 * the position against that limit, so a block reader cannot run past its block. ReadProjectBlocks
 * drives a reader block by block, handing chosen blocks to a callback inside a pushed limit and
 * building the message for any failure.
 */
#include "vaskila/model/BinaryIO.h"

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Copies the value's object bytes and reverses them on a big-endian host, so the appended bytes
// are least significant first whatever the host; a double goes out as its 8 raw bytes.
template <typename T>
void PutLittleEndian(std::string& out, T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    // The suite runs on little-endian machines only; keep the byte order explicit anyway.
    if constexpr (std::endian::native == std::endian::big)
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    out.append(reinterpret_cast<const char*>(bytes), sizeof(T));
}

}  // namespace

void ByteWriter::I16(std::int16_t v) { PutLittleEndian(bytes_, v); }
void ByteWriter::I32(std::int32_t v) { PutLittleEndian(bytes_, v); }
void ByteWriter::F64(double v) { PutLittleEndian(bytes_, v); }

// Example: "Villa" becomes 6, then the five letters and a zero byte, 10 bytes in all; the count
// includes the terminator, which BinaryReader::Text32 drops again at the first zero.
void ByteWriter::Text32(std::string_view text, bool emptyAsZero) {
    if (text.empty() && emptyAsZero) {
        I32(0);
        return;
    }
    I32(static_cast<std::int32_t>(text.size() + 1));
    bytes_.append(text);
    bytes_.push_back('\0');
}

// Builds the four bytes apart and replaces them in place; an offset whose four bytes do not all
// lie within what was written is ignored and leaves the image unchanged.
void ByteWriter::PatchI32(std::size_t offset, std::int32_t v) {
    std::string tmp;
    PutLittleEndian(tmp, v);
    if (offset + 4 <= bytes_.size()) bytes_.replace(offset, 4, tmp);
}

// On a failed read nothing is replaced, so the reader keeps whatever data and position it had.
bool BinaryReader::Load(std::string_view path) {
    std::string data;
    if (!platform::ReadTextFile(path, data, kMaxFileBytes)) return false;
    SetData(std::move(data));
    return true;
}

// Any limit left from earlier data is dropped: the whole new data becomes readable from its start.
void BinaryReader::SetData(std::string data) {
    data_ = std::move(data);
    pos_ = 0;
    end_ = data_.size();
    outer_ = end_;
    limited_ = false;
}

// Each fixed-size read passes here: it refuses without moving when fewer than n bytes lie before
// the current limit, so a failed read leaves pos_ where it was. The bytes are reversed on
// big-endian hosts to match PutLittleEndian.
bool BinaryReader::Take(void* out, std::size_t n) {
    if (pos_ > end_ || end_ - pos_ < n) return false;
    std::memcpy(out, data_.data() + pos_, n);
    if constexpr (std::endian::native == std::endian::big) {
        auto* b = static_cast<unsigned char*>(out);
        for (std::size_t i = 0; i < n / 2; ++i) std::swap(b[i], b[n - 1 - i]);
    }
    pos_ += n;
    return true;
}

bool BinaryReader::I16(std::int16_t& v) { return Take(&v, sizeof v); }
bool BinaryReader::I32(std::int32_t& v) { return Take(&v, sizeof v); }
bool BinaryReader::F64(double& v) { return Take(&v, sizeof v); }

bool BinaryReader::Bytes(std::string& out, std::int64_t n) {
    // The sign is checked first and the count compared as unsigned 64-bit, so a huge count from a
    // damaged file fails here instead of reaching assign and allocating.
    if (n < 0 || pos_ > end_ || static_cast<std::uint64_t>(n) > end_ - pos_) return false;
    out.assign(data_, pos_, static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
    return true;
}

bool BinaryReader::Text(std::string& out, std::int64_t n) {
    if (!Bytes(out, n)) return false;
    const std::size_t zero = out.find('\0');
    if (zero != std::string::npos) out.resize(zero);
    return true;
}

bool BinaryReader::Text32(std::string& out) {
    std::int32_t n = 0;
    // A negative count reads as 0, giving an empty text after consuming only the count itself.
    return I32(n) && Text(out, std::max<std::int32_t>(n, 0));
}

// Same bounds as Bytes, without copying; the block walker uses it to pass over blocks it was not
// asked to read.
bool BinaryReader::Skip(std::int64_t n) {
    if (n < 0 || pos_ > end_ || static_cast<std::uint64_t>(n) > end_ - pos_) return false;
    pos_ += static_cast<std::size_t>(n);
    return true;
}

// Only one limit at a time: a second push while limited fails. Example: at position 100 in 1000
// bytes, PushLimit(8) sets end_ to 108 and keeps 1000 as the outer limit.
bool BinaryReader::PushLimit(std::int64_t n) {
    if (limited_ || n < 0 || static_cast<std::uint64_t>(n) > end_ - pos_) return false;
    outer_ = end_;
    end_ = pos_ + static_cast<std::size_t>(n);
    limited_ = true;
    return true;
}

// Jumping to the block end lets a block reader stop early; the walker reads LeftInLimit before
// popping to tell a block with bytes unread.
void BinaryReader::PopLimit() {
    if (!limited_) return;
    pos_ = end_;
    end_ = outer_;
    limited_ = false;
}

namespace {
// Remembers per thread whether the last save was refused for an empty path, since that refusal
// never reaches the platform layer and its error number.
thread_local bool emptyPath = false;
}  // namespace

bool WriteFileAtomically(std::string_view path, std::string_view bytes) {
    emptyPath = path.empty();
    return !emptyPath && platform::WriteFileAtomically(platform::NativePath(path), bytes);
}

// An empty path reports ENOENT; otherwise the platform's own error for the last atomic write.
int LastWriteError() { return emptyPath ? ENOENT : platform::LastWriteError(); }

std::string UnreadBlockProblem(std::int32_t id, std::size_t bytes) {
    return "Lohko " + std::to_string(id) + ": lohkon lopussa on " + std::to_string(bytes) +
           " tavua, joita sen rivimäärä ei kata; tiedosto on vaurioitunut.";
}

// Appends the known name in parentheses; an unknown identifier such as 999 gives just "Lohko 999".
std::string BlockPlace(std::int32_t id) {
    static const std::pair<std::int32_t, const char*> kNames[] = {
        {101, "rakenne"},     {111, "kerrokset"},   {201, "tarkasteluhetket"},   {202, "tarkasteluhetkien nimi"},
        {301, "lisätiedot"},  {401, "tunnusluvut"}, {501, "laskenta-asetukset"}, {601, "laskentatapa"},
        {0, "loppulohko"}};
    std::string place = "Lohko " + std::to_string(id);
    for (const auto& [known, name] : kNames)
        if (known == id) place += std::string(" (") + name + ")";
    return place;
}

std::string LargeBlockProblem(std::int32_t id, std::int32_t size) {
    // Empty for sizes within the skip limit, so callers can test the result for emptiness.
    if (size <= kMaxSkippedBlock) return "";
    return BlockPlace(id) + ": " + std::to_string(size) + " tavua; lohko saa olla enintään " +
           std::to_string(kMaxSkippedBlock) + " tavua, jotta jokainen projektin lukija voi ohittaa sen";
}

std::string DamagedBlockProblem(std::int32_t id) {
    return BlockPlace(id) + " on vaurioitunut: sen sisältö päättyy tai poikkeaa ennen kuin sen rivimäärä ja pituudet "
                            "on luettu";
}

namespace {

// Where the file's blocks stop: after the magic number, or after the last whole block.
std::string AfterBlock(std::int32_t last) {
    // A last of 0 means no whole block was read yet. Otherwise the leading word of BlockPlace is
    // dropped, so block 202 gives "lohkon 202 (tarkasteluhetkien nimi) jälkeen".
    return last == 0 ? "heti tunnisteen 11020 jälkeen" : "lohkon" + BlockPlace(last).substr(5) + " jälkeen";
}

std::string HeaderCut(std::int32_t last) { return "Tiedosto päättyy " + AfterBlock(last) + " kesken seuraavan lohkon otsikon"; }

}  // namespace

int ReadProjectBlocks(BinaryReader& in, std::initializer_list<std::int32_t> ids,
                      const std::function<bool(std::int32_t id)>& read, std::string* problem) {
    // A refusal names the block cut, damaged or missing, unless `read` said why already.
    auto fail = [problem](std::string why) {
        // Only the first reason is kept, so a message already set by `read` survives; each failure
        // returns -2.
        if (problem && problem->empty()) *problem = std::move(why);
        return -2;
    };
    std::int32_t id = 0, size = 0;
    std::int32_t last = 0;  // the last whole block
    // Captures id and size by reference, so it names the block whose header was just read;
    // Remaining counts to the end of the data, not to the limit.
    auto cut = [&] {
        return fail(BlockPlace(id) + " katkeaa: lohkon koko on " + std::to_string(size) + " tavua, mutta tiedostoa on jäljellä " +
                    std::to_string(in.Remaining()) + " tavua");
    };
    // A failed identifier read means fewer than four bytes remain; the code after the loop tells a
    // cut header from a missing end block.
    while (in.I32(id)) {
        if (!in.I32(size))
            return fail(BlockPlace(id) + " katkeaa: tiedosto päättyy " + AfterBlock(last) + " kesken lohkon otsikon");
        // The end block ends the walk with success even if bytes follow it; its size is read but
        // not checked.
        if (id == 0) return 0;
        // A wanted block is read however large it is, bounded only by what the file holds; the
        // skip limits below apply only to other blocks.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
            if (size < 0) return fail(BlockPlace(id) + ": koko " + std::to_string(size) + " tavua ei ole mahdollinen");
            if (!in.PushLimit(size)) return cut();
            const bool ok = read(id);
            // Taken before PopLimit, which moves to the block end and would hide what `read` left;
            // a failed read is reported before unread bytes.
            const std::size_t unread = in.LeftInLimit();
            in.PopLimit();
            if (!ok) return fail(DamagedBlockProblem(id));
            if (unread != 0) return fail(UnreadBlockProblem(id, unread));
        } else if (id >= 0 && id <= kMaxBlockId && size >= 0 && size <= kMaxSkippedBlock) {
            if (!in.Skip(size)) return cut();
        } else if (id >= 0 && id <= kMaxBlockId) {
            return fail(size < 0 ? BlockPlace(id) + ": koko " + std::to_string(size) + " tavua ei ole mahdollinen"
                                 : LargeBlockProblem(id, size));
        } else {
            return fail("Tiedostossa on " + AfterBlock(last) + " tunnus " + std::to_string(id) +
                        ", joka ei ole lohkon tunnus (0 ... " + std::to_string(kMaxBlockId) + "): tiedosto on vaurioitunut");
        }
        last = id;
    }
    // One to three stray bytes mean a header cut short; none means the last whole block was
    // followed by no end block.
    if (in.Remaining() > 0) return fail(HeaderCut(last));
    return fail("Tiedosto päättyy " + AfterBlock(last) + ": loppulohko (tunnus 0) puuttuu, joten tiedosto on katkennut");
}
