"""A minimal DarkPlaces client for the engine test: joins a server on the loopback address the
way a player's client does, sends the commands it is given, and returns the reliable messages
that the server sends it.

It speaks only what that needs: the connectionless challenge and connect, acknowledgements of
the server's reliable packets, and the client's commands (the sign-on's prespawn, spawn and
begin, and the caller's) as reliable string commands. It does not parse the server's messages
beyond the sign-on stage byte; the caller looks for what it expects in the bytes.
"""

import socket
import struct
import time

CONNECTIONLESS = b"\xff\xff\xff\xff"
DATA, ACK, EOM, UNRELIABLE, CTL = 0x00010000, 0x00020000, 0x00080000, 0x00100000, 0x80000000
LENGTH_MASK = 0x0000ffff
SVC_SIGNONNUM = 25
CLC_STRINGCMD = 4
# The command the client sends when the server reaches each sign-on stage.
SIGNON_REPLIES = {1: b"prespawn", 2: b"spawn", 3: b"begin"}


class Client:
    def __init__(self, port, deadline):
        self.server = ("127.0.0.1", port)
        self.deadline = deadline
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.sock.bind(("127.0.0.1", 0))
        self.received = b""  # every reliable message so far, in order
        self.message_start = 0  # where the message being received begins in self.received
        self.receive_sequence = 0
        self.send_sequence = 0
        self.acked = True
        self.stage = 0

    def close(self):
        self.sock.close()

    def left(self):
        left = self.deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError("the server did not answer in time")
        return left

    def receive(self, wait):
        """One packet from the server, or None after `wait` seconds."""
        self.sock.settimeout(min(wait, self.left()))
        try:
            packet, sender = self.sock.recvfrom(65536)
        except socket.timeout:
            return None
        return packet if sender == self.server else b""

    def connect(self):
        challenge = None
        while challenge is None:
            self.sock.sendto(CONNECTIONLESS + b"getchallenge", self.server)
            packet = self.receive(0.25)
            if packet and packet.startswith(CONNECTIONLESS + b"challenge "):
                challenge = packet[len(CONNECTIONLESS + b"challenge "):].split(b"\0")[0]
        request = (CONNECTIONLESS + b"connect\\protocol\\darkplaces 3\\protocols\\DP7"
                   b"\\challenge\\" + challenge)
        while True:
            self.sock.sendto(request, self.server)
            packet = self.receive(0.25)
            if packet and packet.startswith(CONNECTIONLESS + b"accept"):
                return

    def handle(self, packet):
        """Takes in one packet: acknowledges reliable data, collects it, and answers the
        sign-on stages that complete messages reach."""
        if len(packet) < 8:
            return
        header, sequence = struct.unpack(">II", packet[:8])
        flags = header & ~LENGTH_MASK
        if flags & CTL or flags & UNRELIABLE:
            return
        if flags & ACK:
            if sequence == self.send_sequence - 1:
                self.acked = True
            return
        if flags & DATA:
            self.sock.sendto(struct.pack(">II", 8 | ACK, sequence), self.server)
            if sequence == self.receive_sequence:
                self.receive_sequence += 1
                self.received += packet[8:header & LENGTH_MASK]
                if flags & EOM:
                    message = self.received[self.message_start:]
                    self.message_start = len(self.received)
                    self.answer_signon(message)

    def answer_signon(self, message):
        # The server ends a message with the stage it has reached.
        stage = self.stage + 1
        if stage in SIGNON_REPLIES and message.endswith(bytes([SVC_SIGNONNUM, stage])):
            self.stage = stage
            self.send_command(SIGNON_REPLIES[stage])

    def send_command(self, command):
        """Sends a command (bytes) once the server has acknowledged the one before."""
        while not self.acked:
            packet = self.receive(self.left())
            if packet:
                self.handle(packet)
        payload = bytes([CLC_STRINGCMD]) + command + b"\0"
        self.packet = struct.pack(">II", (8 + len(payload)) | DATA | EOM,
                                  self.send_sequence) + payload
        self.send_sequence += 1
        self.acked = False
        self.sock.sendto(self.packet, self.server)

    def run_until(self, done):
        """Handles packets until done(received bytes) holds, or the client's time is up; resends
        an unacknowledged command every half second. Returns the reliable messages so far."""
        try:
            while not done(self.received):
                packet = self.receive(0.5)
                if packet is None and not self.acked:
                    self.sock.sendto(self.packet, self.server)
                elif packet:
                    self.handle(packet)
        except TimeoutError:
            pass
        return self.received


def join(port, seconds=20):
    """A client that has asked to join the server on 127.0.0.1:port and been accepted; run_until
    takes it through the sign-on. It gives up when `seconds` have passed. Close it after use."""
    client = Client(port, time.monotonic() + seconds)
    try:
        client.connect()
    except BaseException:
        client.close()
        raise
    return client
