import math, zlib
from dataclasses import dataclass
WHITE="#ffffff"; INK="#070a1c"; CYAN="#2fe3ff"; BLUE="#2f7dff"; GOLD="#ffc531"; GREEN="#3df07a"; RED="#ff3b5c"; VIOLET="#b05cff"; ORANGE="#ff8a2a"; STEEL="#56689a"
def mix(a,b,t):
    return "#"+"".join(f"{round(int(a[i:i+2],16)*(1-t)+int(b[i:i+2],16)*t):02x}" for i in (1,3,5))
@dataclass
class Gradient:
    kind:str; stops:tuple; geometry:dict
def tag(name,*children,**attributes):
    defs=""
    for k,v in attributes.items():
        if isinstance(v,Gradient):
            i=f"g{zlib.crc32(repr(v).encode()):x}"
            defs+=tag(v.kind,*(tag("stop",offset=s[0],stop_color=s[1],stop_opacity=s[2] if len(s)>2 else 1) for s in v.stops),id=i,**v.geometry)
            attributes[k]=f"url(#{i})"
    a="".join(f' {k.rstrip("_").replace("_","-")}="{round(v,3) if isinstance(v,float) else v}"' for k,v in attributes.items())
    return f"{defs}<{name}{a}>{''.join(children)}</{name}>\n"
def linear(*stops,x2=0,y2=1): return Gradient("linearGradient",stops,dict(x1=0,y1=0,x2=x2,y2=y2))
def radial(*stops,**g): return Gradient("radialGradient",stops,g)
def group(*c,**a): return tag("g",*c,**a)
def path(d,fill="none",**a): return tag("path",d=d,fill=fill,**a)
def polygon(p,fill="none",**a): return tag("polygon",points=" ".join(f"{x:.2f},{y:.2f}" for x,y in p),fill=fill,**a)
def circle(x,y,r,fill="none",**a): return tag("circle",cx=x,cy=y,r=r,fill=fill,**a)
def ellipse(x,y,rx,ry,fill="none",**a): return tag("ellipse",cx=x,cy=y,rx=rx,ry=ry,fill=fill,**a)
def rect(x,y,w,h,fill="none",**a): return tag("rect",x=x,y=y,width=w,height=h,fill=fill,**a)
def polar(r,deg,x=0,y=0): return (x+r*math.sin(math.radians(deg)),y-r*math.cos(math.radians(deg)))
def blur(r,*c,**a):
    return tag("filter",tag("feGaussianBlur",stdDeviation=r),id=f"b{r}",filterUnits="userSpaceOnUse",x=-1000,y=-1000,width=3000,height=3000)+group(*c,filter=f"url(#b{r})",**a)
def document(w,h,*c,view=None):
    return tag("svg",*c,xmlns="http://www.w3.org/2000/svg",width=w,height=h,viewBox=view or f"0 0 {w} {h}",stroke_linejoin="round",stroke_linecap="round")
