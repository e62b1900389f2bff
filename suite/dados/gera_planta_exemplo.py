#!/usr/bin/env python3
"""Draws the sample floor plan planta_exemplo.dxf: a single-storey house of
10 m x 8 m with a front terrace, in centimetres, as an architect would send
it: ASCII DXF R12, CR LF line ends, texts in code page 1252.

Layers: PAREDE (walls, double lines), PORTAS (jambs, leaf and swing arc),
JANELA (jambs and glass lines), PILAR (20 x 40 rectangles as closed
polylines, two round terrace pillars), LAJES (room names inside each room),
ESCALA (a 500 cm line and the text "5,00", its length in metres).

Run: python3 gera_planta_exemplo.py  (writes planta_exemplo.dxf beside it).
"""
import os

# Where the architect's drawing sits in the sheet (cm).
ORIGEM = (1000, 2000)

# Walls as rectangles (x0, y0, x1, y1), 15 cm thick.
PAREDES = [
    (0, 0, 1000, 15), (0, 785, 1000, 800), (0, 0, 15, 800), (985, 0, 1000, 800),
    (15, 450, 985, 465),    # bedrooms | living room and kitchen
    (715, 15, 730, 450),    # living room | kitchen
    (370, 465, 385, 785),   # bedroom 1 | bathroom
    (585, 465, 600, 785),   # bathroom | bedroom 2
]

# Windows: the opening across the wall.
JANELAS = [
    (430, 0, 630, 15), (0, 150, 15, 300), (985, 200, 1000, 320),
    (120, 785, 270, 800), (450, 785, 510, 800), (720, 785, 870, 800),
]

# Doors: opening across the wall, hinge jamb ('ini' or 'fim' along the wall)
# and the side the leaf opens to (+1 towards larger coordinates, -1 smaller).
PORTAS = [
    ((150, 0, 240, 15), 'ini', +1),    # entrance, into the living room
    ((800, 0, 880, 15), 'fim', +1),    # service door, into the kitchen
    ((250, 450, 330, 465), 'ini', +1),  # bedroom 1
    ((440, 450, 510, 465), 'fim', +1),  # bathroom
    ((615, 450, 695, 465), 'ini', +1),  # bedroom 2
    ((715, 180, 730, 260), 'ini', +1),  # living room -> kitchen
]

PILARES = [
    (0, 0, 20, 40), (980, 0, 1000, 40), (0, 760, 20, 800), (980, 760, 1000, 800),
    (330, 0, 370, 20), (712, 0, 732, 40), (0, 447, 40, 467), (960, 447, 1000, 467),
    (712, 437, 732, 477), (367, 437, 387, 477), (367, 760, 387, 800), (582, 760, 602, 800),
]
PILARES_REDONDOS = [(10, -135, 15), (350, -135, 15)]  # terrace: centre, radius

COMODOS = [
    ('SALA', 330, 230), ('COZINHA', 780, 330), ('QUARTO 1', 150, 620),
    ('BWC', 440, 620), ('QUARTO 2', 740, 620), ('TERRAÇO', 140, -80),
]
ALTURA_TEXTO = 15  # room names 15 cm high

ESCALA = ((0, -300), (500, -300))  # 500 cm = 5 m
TEXTO_ESCALA = ('5,00', 220, -285)

CORES = {'PAREDE': 7, 'PORTAS': 3, 'JANELA': 5, 'PILAR': 1, 'LAJES': 2, 'ESCALA': 6}


def contorno_paredes():
    """Outline of the walls less the openings, as merged segments. The
    edges that close a wall at an opening are left to the opening's layer."""
    aberturas = JANELAS + [p[0] for p in PORTAS]
    xs = sorted({v for r in PAREDES + aberturas for v in (r[0], r[2])})
    ys = sorted({v for r in PAREDES + aberturas for v in (r[1], r[3])})

    def dentro(rs, x, y):
        return any(r[0] < x < r[2] and r[1] < y < r[3] for r in rs)

    def cheia(i, j):
        if i < 0 or j < 0 or i >= len(xs) - 1 or j >= len(ys) - 1:
            return False
        cx, cy = (xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2
        return dentro(PAREDES, cx, cy) and not dentro(aberturas, cx, cy)

    def vao(i, j):
        if i < 0 or j < 0 or i >= len(xs) - 1 or j >= len(ys) - 1:
            return False
        return dentro(aberturas, (xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2)

    def borda(a, b):  # a, b: the two cells beside a grid edge
        if cheia(*a) == cheia(*b):
            return False
        vazia = b if cheia(*a) else a
        return not vao(*vazia)

    verticais = {}    # x -> list of (y0, y1)
    horizontais = {}  # y -> list of (x0, x1)
    for i in range(len(xs)):
        for j in range(len(ys) - 1):
            if borda((i - 1, j), (i, j)):
                verticais.setdefault(xs[i], []).append((ys[j], ys[j + 1]))
    for j in range(len(ys)):
        for i in range(len(xs) - 1):
            if borda((i, j - 1), (i, j)):
                horizontais.setdefault(ys[j], []).append((xs[i], xs[i + 1]))

    def junta(partes):
        out = []
        for a, b in sorted(partes):
            if out and out[-1][1] == a:
                out[-1] = (out[-1][0], b)
            else:
                out.append((a, b))
        return out

    linhas = []
    for y in sorted(horizontais):
        linhas += [((a, y), (b, y)) for a, b in junta(horizontais[y])]
    for x in sorted(verticais):
        linhas += [((x, a), (x, b)) for a, b in junta(verticais[x])]
    return linhas


def ombreiras(r):
    """The two jamb lines across the wall of opening r, and whether the
    wall runs along x."""
    x0, y0, x1, y1 = r
    if x1 - x0 > y1 - y0:
        return [((x0, y0), (x0, y1)), ((x1, y0), (x1, y1))], True
    return [((x0, y0), (x1, y0)), ((x0, y1), (x1, y1))], False


def janela(r):
    jambs, horizontal = ombreiras(r)
    x0, y0, x1, y1 = r
    vidros = []
    for f in (1 / 3, 2 / 3):
        if horizontal:
            y = y0 + (y1 - y0) * f
            vidros.append(((x0, y), (x1, y)))
        else:
            x = x0 + (x1 - x0) * f
            vidros.append(((x, y0), (x, y1)))
    return jambs + vidros


def porta(r, dobradica, lado):
    """Jambs, the open leaf and its swing arc (centre, radius, start, end)."""
    jambs, horizontal = ombreiras(r)
    x0, y0, x1, y1 = r
    if horizontal:
        face = y1 if lado > 0 else y0
        hx, ox = (x0, x1) if dobradica == 'ini' else (x1, x0)
        centro, largura = (hx, face), x1 - x0
        folha = ((hx, face), (hx, face + lado * largura))
        fechada = 0 if ox > hx else 180
        aberta = 90 if lado > 0 else 270
    else:
        face = x1 if lado > 0 else x0
        hy, oy = (y0, y1) if dobradica == 'ini' else (y1, y0)
        centro, largura = (face, hy), y1 - y0
        folha = ((face, hy), (face + lado * largura, hy))
        fechada = 90 if oy > hy else 270
        aberta = 0 if lado > 0 else 180
    # DXF arcs run counter-clockwise from the start angle.
    ini, fim = (fechada, aberta) if (aberta - fechada) % 360 == 90 else (aberta, fechada)
    return jambs + [folha], (centro, largura, ini, fim)


class Dxf:
    def __init__(self):
        self.linhas = []
        self.ext = [float('inf'), float('inf'), float('-inf'), float('-inf')]

    def g(self, codigo, valor):
        self.linhas.append('%3d' % codigo)
        self.linhas.append(valor if isinstance(valor, str) else self.num(valor))

    @staticmethod
    def num(v):
        return '%.1f' % v if float(v).is_integer() else ('%.4f' % v).rstrip('0')

    def ponto(self, c, x, y):
        x, y = x + ORIGEM[0], y + ORIGEM[1]
        self.ext = [min(self.ext[0], x), min(self.ext[1], y), max(self.ext[2], x), max(self.ext[3], y)]
        self.g(c, x)
        self.g(c + 10, y)
        self.g(c + 20, 0.0)

    def linha(self, layer, a, b):
        self.g(0, 'LINE')
        self.g(8, layer)
        self.ponto(10, *a)
        self.ponto(11, *b)

    def circulo(self, layer, x, y, r):
        self.g(0, 'CIRCLE')
        self.g(8, layer)
        self.ponto(10, x, y)
        self.g(40, r)

    def arco(self, layer, centro, r, ini, fim):
        self.g(0, 'ARC')
        self.g(8, layer)
        self.ponto(10, *centro)
        self.g(40, r)
        self.g(50, ini)
        self.g(51, fim)

    def retangulo(self, layer, r):
        self.g(0, 'POLYLINE')
        self.g(8, layer)
        self.g(66, '     1')
        self.g(10, 0.0)
        self.g(20, 0.0)
        self.g(30, 0.0)
        self.g(70, '     1')
        x0, y0, x1, y1 = r
        for x, y in ((x0, y0), (x1, y0), (x1, y1), (x0, y1)):
            self.g(0, 'VERTEX')
            self.g(8, layer)
            self.ponto(10, x, y)
        self.g(0, 'SEQEND')
        self.g(8, layer)

    def texto(self, layer, s, x, y, altura):
        self.g(0, 'TEXT')
        self.g(8, layer)
        self.ponto(10, x, y)
        self.g(40, altura)
        self.g(1, s)


def entidades():
    d = Dxf()
    for a, b in contorno_paredes():
        d.linha('PAREDE', a, b)
    for r, dobradica, lado in PORTAS:
        linhas, (centro, raio, ini, fim) = porta(r, dobradica, lado)
        for a, b in linhas:
            d.linha('PORTAS', a, b)
        d.arco('PORTAS', centro, raio, ini, fim)
    for r in JANELAS:
        for a, b in janela(r):
            d.linha('JANELA', a, b)
    for r in PILARES:
        d.retangulo('PILAR', r)
    for x, y, raio in PILARES_REDONDOS:
        d.circulo('PILAR', x, y, raio)
        d.ext = [min(d.ext[0], x + ORIGEM[0] - raio), min(d.ext[1], y + ORIGEM[1] - raio),
                 max(d.ext[2], x + ORIGEM[0] + raio), max(d.ext[3], y + ORIGEM[1] + raio)]
    for nome, x, y in COMODOS:
        d.texto('LAJES', nome, x, y, ALTURA_TEXTO)
    d.linha('ESCALA', *ESCALA)
    d.texto('ESCALA', TEXTO_ESCALA[0], TEXTO_ESCALA[1], TEXTO_ESCALA[2], ALTURA_TEXTO)
    return d


def arquivo():
    corpo = entidades()
    d = Dxf()
    d.g(0, 'SECTION')
    d.g(2, 'HEADER')
    d.g(9, '$ACADVER')
    d.g(1, 'AC1009')
    d.g(9, '$DWGCODEPAGE')
    d.g(3, 'ANSI_1252')
    d.g(9, '$EXTMIN')
    d.g(10, corpo.ext[0])
    d.g(20, corpo.ext[1])
    d.g(30, 0.0)
    d.g(9, '$EXTMAX')
    d.g(10, corpo.ext[2])
    d.g(20, corpo.ext[3])
    d.g(30, 0.0)
    d.g(0, 'ENDSEC')
    d.g(0, 'SECTION')
    d.g(2, 'TABLES')
    d.g(0, 'TABLE')
    d.g(2, 'LTYPE')
    d.g(70, '     1')
    d.g(0, 'LTYPE')
    d.g(2, 'CONTINUOUS')
    d.g(70, '     0')
    d.g(3, 'Solid line')
    d.g(72, '    65')
    d.g(73, '     0')
    d.g(40, 0.0)
    d.g(0, 'ENDTAB')
    d.g(0, 'TABLE')
    d.g(2, 'LAYER')
    d.g(70, '%6d' % (len(CORES) + 1))
    for nome, cor in [('0', 7)] + list(CORES.items()):
        d.g(0, 'LAYER')
        d.g(2, nome)
        d.g(70, '     0')
        d.g(62, '%6d' % cor)
        d.g(6, 'CONTINUOUS')
    d.g(0, 'ENDTAB')
    d.g(0, 'TABLE')
    d.g(2, 'STYLE')
    d.g(70, '     1')
    d.g(0, 'STYLE')
    d.g(2, 'STANDARD')
    d.g(70, '     0')
    d.g(40, 0.0)
    d.g(41, 1.0)
    d.g(50, 0.0)
    d.g(71, '     0')
    d.g(42, 2.5)
    d.g(3, 'txt')
    d.g(4, '')
    d.g(0, 'ENDTAB')
    d.g(0, 'ENDSEC')
    d.g(0, 'SECTION')
    d.g(2, 'ENTITIES')
    d.linhas += corpo.linhas
    d.g(0, 'ENDSEC')
    d.g(0, 'EOF')
    return ('\r\n'.join(d.linhas) + '\r\n').encode('cp1252')


if __name__ == '__main__':
    destino = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'planta_exemplo.dxf')
    with open(destino, 'wb') as f:
        f.write(arquivo())
    print(destino)
