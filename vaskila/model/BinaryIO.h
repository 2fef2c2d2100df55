#pragma once
// Little-endian binary reading and writing for the program's binary files (project files, material
// libraries, older project files).
//
// ByteWriter collects a file image in memory, so that a writer can compute block sizes and write
// the whole file at once. BinaryReader reads a file that was loaded whole (size-limited) and checks
// every read against the end of the data: a damaged or hostile file can make a read fail, never
// read past the end or allocate more than the file holds.
//
// Usage:
//   ByteWriter w; w.I32(11020); w.F64(0.04); w.Text32("Villa");
//   WriteFileAtomically(path, w.bytes);                 // temporary file, then rename
//   BinaryReader r; if (!r.Load(path)) return -1;
//   int32_t magic; if (!r.I32(magic)) ...;
//   std::string name; if (!r.Bytes(name, n)) ...;      // fails when fewer than n bytes remain

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

class ByteWriter {
public:
    void I16(std::int16_t v);
    void I32(std::int32_t v);
    void F64(double v);
    void Raw(std::string_view bytes) { bytes_.append(bytes); }
    // A text of the project file: int32 n = length + 1 and the text with its zero byte; with
    // emptyAsZero an empty text is n = 0 and no bytes.
    void Text32(std::string_view text, bool emptyAsZero = false);
    std::size_t Size() const { return bytes_.size(); }
    // Overwrites an int32 written earlier (a block size computed after its payload).
    void PatchI32(std::size_t offset, std::int32_t v);
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class BinaryReader {
public:
    // Files larger than this are not binary files of this program.
    static constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;

    // Reads the whole file. false when it cannot be opened or read, or is too large.
    bool Load(std::string_view path);
    void SetData(std::string data);

    bool I16(std::int16_t& v);
    bool I32(std::int32_t& v);
    bool F64(double& v);
    // n raw bytes; false (nothing read) when n is negative or fewer than n bytes remain.
    bool Bytes(std::string& out, std::int64_t n);
    // The same, keeping the text up to its first zero byte.
    bool Text(std::string& out, std::int64_t n);
    // A text of the project file as ByteWriter::Text32 writes it: int32 n, then n bytes (none for
    // n of 0 or less), kept up to the first zero byte.
    bool Text32(std::string& out);
    bool Skip(std::int64_t n);

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }
    // Bytes left before the innermost limit (the rest of a block's payload, or of the data).
    std::size_t LeftInLimit() const { return pos_ < end_ ? end_ - pos_ : 0; }
    // Limits reads to the next n bytes (a block's payload); false when fewer remain.
    bool PushLimit(std::int64_t n);
    // Leaves the innermost limit and moves to its end (skipping what was not read).
    void PopLimit();

private:
    std::string data_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;    // current read limit
    std::size_t outer_ = 0;  // limit outside the current block
    bool limited_ = false;
    bool Take(void* out, std::size_t n);
};

// Writes the bytes to a temporary file beside path (a Windows-1252 path text), then renames it over
// path, so that a failed save never leaves a half-written file under the real name. false when
// anything fails (the old file, if any, is then unchanged).
bool WriteFileAtomically(std::string_view path, std::string_view bytes);
// Why the last WriteFileAtomically of this thread failed, as a system error number (ENOSPC,
// EACCES, ENOTDIR, ...); 0 after a write that succeeded. Read it right after the failed save.
int LastWriteError();

// Blocks of the project file's other owners are skipped when their identifier and size lie within
// these; a block beyond them is taken for damage.
constexpr std::int32_t kMaxBlockId = 99999;
constexpr std::int32_t kMaxSkippedBlock = 1000000;

// Walks the blocks (int32 identifier, int32 size, payload) of a project file after its magic
// number, up to the end block (identifier 0). A block whose identifier is one of `ids` is read by
// `read` within its size (what it leaves unread is passed over); other plausible blocks are
// skipped. A block that `read` does not use up is damaged: its count says fewer rows than it holds.
// 0, or -2 when the file ends first, a block is damaged or `read` fails; `problem`, when given and
// still empty, then learns which block is cut, damaged, left with bytes unread or too large to pass
// over, or after which block the file ends without its end block.
int ReadProjectBlocks(BinaryReader& in, std::initializer_list<std::int32_t> ids,
                      const std::function<bool(std::int32_t id)>& read, std::string* problem = nullptr);
// What is said of a block whose payload ends, or holds what cannot be, before its count and
// lengths are read.
std::string DamagedBlockProblem(std::int32_t id);
// What is said of a block whose payload holds more than its count and lengths cover.
std::string UnreadBlockProblem(std::int32_t id, std::size_t bytes);
// A block as messages name it: "Lohko 202 (tarkasteluhetkien nimi)"; a block of no known
// identifier by its number alone.
std::string BlockPlace(std::int32_t id);
// What is said of a block larger than every reader of the project file passes over
// (kMaxSkippedBlock); "" for any other block.
std::string LargeBlockProblem(std::int32_t id, std::int32_t size);
