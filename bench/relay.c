/* The least that a relay of a serial line to one TCP client can do: wait for either side, read what it has,
 * write it to the other side whole. It is what the gateway is measured against. Usage: relay DEVICE PORT. It
 * listens on the loopback address, serves one client, and ends when either side goes.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

static void fail(const char* what)
{
    perror(what);
    exit(1);
}

/* Blocks only when the other side is full, as a relay without buffers of its own must. */
static int pass(int from, int to)
{
    char block[1 << 16];
    const ssize_t count = read(from, block, sizeof block);
    if (count <= 0)
        return 0;
    for (ssize_t done = 0; done < count;) {
        const ssize_t written = write(to, block + done, (size_t)(count - done));
        if (written < 0)
            return 0;
        done += written;
    }
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: relay DEVICE PORT\n");
        return 2;
    }
    const int device = open(argv[1], O_RDWR | O_NOCTTY);
    if (device < 0)
        fail(argv[1]);
    struct termios mode;
    tcgetattr(device, &mode);
    cfmakeraw(&mode);
    tcsetattr(device, TCSANOW, &mode);

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    struct sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons((uint16_t)atoi(argv[2]))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener, (struct sockaddr*)&address, sizeof address) != 0 || listen(listener, 1) != 0)
        fail("listen");
    const int client = accept(listener, NULL, NULL);
    if (client < 0)
        fail("accept");
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    const int waiter = epoll_create1(0);
    struct epoll_event events[2] = {{.events = EPOLLIN, .data.fd = device},
                                    {.events = EPOLLIN, .data.fd = client}};
    epoll_ctl(waiter, EPOLL_CTL_ADD, device, &events[0]);
    epoll_ctl(waiter, EPOLL_CTL_ADD, client, &events[1]);
    for (;;) {
        const int ready = epoll_wait(waiter, events, 2, -1);
        for (int i = 0; i < ready; ++i) {
            const int from = events[i].data.fd;
            if (!pass(from, from == device ? client : device))
                return 0;
        }
    }
}
