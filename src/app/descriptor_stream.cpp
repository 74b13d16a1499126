#include "app/descriptor_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "encode/posix_write.h"

DescriptorStreamBuf::DescriptorStreamBuf(int descriptor) : descriptor_(descriptor) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorStreamBuf::~DescriptorStreamBuf() { Drain(); }

bool DescriptorStreamBuf::Drain() {
  const char* data = pbase();
  std::size_t size = static_cast<std::size_t>(pptr() - pbase());
  if (error_ == 0) error_ = WriteAll(descriptor_, data, size);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

DescriptorStreamBuf::int_type DescriptorStreamBuf::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorStreamBuf::xsputn(const char* data, std::streamsize size) {
  std::streamsize written = 0;
  while (written < size) {
    if (pptr() == epptr() && !Drain()) break;
    const std::streamsize room = epptr() - pptr();
    const std::streamsize n = std::min(room, size - written);
    std::memcpy(pptr(), data + written, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    written += n;
  }
  return error_ == 0 ? written : 0;
}

int DescriptorStreamBuf::sync() { return Drain() ? 0 : -1; }

void KeepStandardDescriptorsTaken() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free descriptor: this one.
    const int opened = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (opened >= 0 && opened != fd) ::close(opened);
  }
}
